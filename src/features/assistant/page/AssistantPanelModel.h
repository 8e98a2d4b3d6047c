#pragma once

#include "features/assistant/page/AssistantCardModel.h"
#include "features/assistant/page/AssistantChartModel.h"
#include "features/assistant/page/AssistantFeedbackModel.h"
#include "features/assistant/page/AssistantHistoryModel.h"
#include "features/assistant/page/AssistantOnboardingModel.h"
#include "features/assistant/page/AssistantRemindersModel.h"
#include "features/assistant/page/AssistantSettingsModel.h"
#include "features/assistant/page/AssistantPanelKinds.h"
#include "features/assistant/page/AssistantPanelSections.h"
#include "features/assistant/page/AssistantReplyContent.h"
#include "features/assistant/page/AssistantTableModel.h"
#include "features/assistant/records/AssistantConversation.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientOptions.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace fenlark::shell {
class SlideOverPresenter;
}

namespace fenlark::assistant {

class AssistantStore;

// One row of the transcript, keyed by its item's id.
struct AssistantTranscriptRow
{
    QString key;
    assistantpanel::RowKind kind = assistantpanel::RowKind::UserBubble;
    QString text;
    AssistantReplyContent reply;
    bool reveals = false;
    QStringList steps;
    QString stepsLabel;
    AssistantFeedbackModel *feedback = nullptr;
    QStringList suggestions;
    bool suggestionsEnabled = false;
    QString detail;
    bool muted = false;
    bool cancellable = false;
    bool cancelling = false; // its cancel call has not returned yet
    QString path;
    AssistantCardModel *card = nullptr;
    AssistantChartModel *chart = nullptr;
    AssistantTableModel *table = nullptr;
    bool operator==(const AssistantTranscriptRow &) const = default;
};

// The assistant's side panel: what its header, body, transcript and composer show, and what
// they do. It tells the store when the panel opens, what it shows (presence and read marks)
// and when it goes; it keeps the panel's own state (the draft, the sub-view, which replies
// have typed in) for as long as the panel is shown. Main thread only.
class AssistantPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant's panels")
    Q_PROPERTY(fenlark::assistant::AssistantPanelHeader *header READ header CONSTANT FINAL)
    Q_PROPERTY(fenlark::assistant::AssistantPanelBody *body READ body CONSTANT FINAL)
    Q_PROPERTY(fenlark::assistant::AssistantTranscript *transcript READ transcript CONSTANT FINAL)
    Q_PROPERTY(fenlark::assistant::AssistantComposer *composer READ composer CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    // The sub-view's own model, while it shows and while it fades out after it.
    Q_PROPERTY(fenlark::assistant::AssistantHistoryModel *history READ history NOTIFY subviewChanged FINAL)
    Q_PROPERTY(fenlark::assistant::AssistantRemindersModel *reminders READ reminders NOTIFY subviewChanged FINAL)
    Q_PROPERTY(fenlark::assistant::AssistantSettingsModel *settings READ settings NOTIFY subviewChanged FINAL)
    Q_PROPERTY(fenlark::assistant::AssistantOnboardingModel *onboarding READ onboarding CONSTANT FINAL)

public:
    struct Dependencies
    {
        AssistantStore &store;
        shell::SlideOverPresenter *presenter = nullptr;
        realtime::TimerSource &timers;
        std::function<QDateTime()> now;
        std::optional<QString> page;
        // Greets the user in the introduction.
        QString firstName = {};
        // The app runs on its embedded backend.
        bool onThisComputer = false;
        // Whether the app is the active one; none: from the application's state.
        std::optional<bool> appActive = std::nullopt;
    };

    explicit AssistantPanelModel(Dependencies dependencies, QObject *parent = nullptr);
    // The panel goes: its presence is withdrawn and the conversation feed closed.
    ~AssistantPanelModel() override;

    // Its view is gone: the panel closes at once, and the model itself goes once the lists,
    // which let go of their rows' views later, have done so.
    void viewGone();

    AssistantPanelHeader *header() { return &m_header; }
    AssistantPanelBody *body() { return &m_body; }
    AssistantTranscript *transcript() { return &m_transcript; }
    AssistantComposer *composer() { return &m_composer; }
    listmodel::KeyedListModel *rows() { return m_rows.get(); }
    const std::vector<AssistantTranscriptRow> &rowValues() const { return m_rows->rows(); }
    bool replyIsSlow() const { return m_replyIsSlow; }
    AssistantHistoryModel *history() const { return shownOrLeaving(m_history); }
    AssistantRemindersModel *reminders() const { return shownOrLeaving(m_reminders); }
    AssistantSettingsModel *settings() const { return shownOrLeaving(m_settingsModel); }
    AssistantOnboardingModel *onboarding() const { return m_onboarding.get(); }
    // The position of the row of an item, or -1.
    Q_INVOKABLE int rowOf(const QString &key) const;

    // Header and menu.
    Q_INVOKABLE void close();
    Q_INVOKABLE void showSubview(fenlark::assistant::assistantpanel::Subview subview);
    Q_INVOKABLE void toggleHistory();
    // The sub-view left has faded out: its model goes (About's is Settings').
    Q_INVOKABLE void subviewLeft(fenlark::assistant::assistantpanel::Subview subview);
    Q_INVOKABLE void startNewChat();
    Q_INVOKABLE void archiveConversation();
    Q_INVOKABLE void askToDelete();
    Q_INVOKABLE void cancelDelete();
    Q_INVOKABLE void deleteConversation();
    // The onboarding's turn-on step; a failure stays quiet.
    Q_INVOKABLE void turnOn();
    Q_INVOKABLE void dismissError();

    // Composer and transcript.
    Q_INVOKABLE void setDraft(const QString &draft);
    Q_INVOKABLE void sendDraft();
    // The one send: the draft, a starter question or a suggested reply.
    Q_INVOKABLE void send(const QString &text);
    Q_INVOKABLE void removeFocus();
    Q_INVOKABLE void markRevealed(const QString &id);
    // A chip or a table row: the panel closes and the link opener follows the path.
    Q_INVOKABLE void openPath(const QString &path);
    // Once at a time per reminder: a press while its call runs sends nothing.
    Q_INVOKABLE void cancelReminder(const QString &id);
    // Where the user has the transcript: near its bottom, and whether they dragged or wheeled.
    Q_INVOKABLE void scrolled(bool nearBottom, bool userMoved);

    void setAppActive(bool active);

Q_SIGNALS:
    void subviewChanged();

private:
    template<class Model>
    Model *shownOrLeaving(const std::unique_ptr<Model> &shown) const
    {
        return shown ? shown.get() : qobject_cast<Model *>(m_leaving.get());
    }
    void makeSubviewModel();
    void refresh();
    void refreshRows();
    void refreshPresence();
    void restartSlowTimer();
    void takePendingDraft();
    void resetBaseline();
    AssistantReplyContent replyContent(const AssistantMessage &message);

    AssistantStore &m_store;
    QPointer<shell::SlideOverPresenter> m_presenter;
    realtime::TimerSource &m_timers;
    std::function<QDateTime()> m_now;
    std::optional<QString> m_page;
    bool m_appActive = true;
    bool m_followsAppState = false;

    AssistantPanelHeader m_header;
    AssistantPanelBody m_body;
    AssistantTranscript m_transcript;
    AssistantComposer m_composer;
    std::unique_ptr<listmodel::KeyedList<AssistantTranscriptRow>> m_rows;

    QString m_draft;
    assistantpanel::Subview m_subview = assistantpanel::Subview::NoSubview;
    bool m_followsBottom = true;
    std::set<std::string> m_baseline;
    std::set<std::string> m_revealed;
    std::optional<std::string> m_baselineThread;
    bool m_replyIsSlow = false;
    bool m_wasResponding = false;
    bool m_viewGone = false;
    std::unique_ptr<realtime::TimerSource::Handle> m_slowTimer;
    std::vector<std::unique_ptr<realtime::TimerSource::Handle>> m_draftTimers;
    std::optional<std::pair<bool, bool>> m_reportedPresence;

    struct CachedReply
    {
        std::string text;
        std::optional<std::vector<AssistantSegment>> segments;
        AssistantReplyContent content;
    };
    std::map<std::string, CachedReply> m_replies;
    std::map<std::string, std::unique_ptr<AssistantCardModel>> m_cards;
    std::map<std::string, std::unique_ptr<AssistantChartModel>> m_charts;
    std::map<std::string, std::unique_ptr<AssistantTableModel>> m_tables;
    std::map<std::string, std::unique_ptr<AssistantFeedbackModel>> m_feedback;
    std::set<std::string> m_cancellingReminders;
    bool m_confirmingDelete = false;
    std::unique_ptr<AssistantHistoryModel> m_history;
    std::unique_ptr<AssistantRemindersModel> m_reminders;
    std::unique_ptr<AssistantSettingsModel> m_settingsModel;
    // The model of the sub-view left, while its view fades out; it answers nothing new.
    std::unique_ptr<QObject> m_leaving;
    std::unique_ptr<AssistantOnboardingModel> m_onboarding;
};

} // namespace fenlark::assistant
