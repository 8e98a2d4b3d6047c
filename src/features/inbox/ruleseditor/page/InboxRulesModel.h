#pragma once

#include "features/inbox/records/CreateRuleResult.h"
#include "features/inbox/ruleseditor/rules/RuleEditorRules.h"
#include "features/inbox/store/InboxWrites.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/reactive/Cancellable.h"
#include "platform/realtime/ClientOptions.h"
#include "ui/page/PageTone.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace fenlark::backend {
class BackendSession;
}
namespace fenlark::shell {
class PageSubScreen;
class SettingsToaster;
}

namespace fenlark::inbox {

class RefileRunWatcher;

// One sample row of the preview.
struct RuleSampleRow
{
    std::string key; // the sample's id
    QString id;
    QString name;
    QString dayText;
    SampleOutcomeLabel label;
    QString amountText;
    bool isMoneyIn = false;
    bool showsDivider = false;

    bool operator==(const RuleSampleRow &) const = default;
};

// One row of the rules list; the first row of a group also carries the group's line.
struct RuleListRow
{
    std::string key; // the rule's id
    QString id;
    bool startsGroup = false;
    QString groupTitle;
    QString groupNote;
    QString icon;         // none for keyword rules, which show their position
    QString positionText; // keyword rules: 1, 2, 3 in the order they are tried
    QString valueText;
    QString actionLabel;
    QString metaLine;
    QString deleteLabel;
    bool isDeleting = false;
    bool showsDivider = false;

    bool operator==(const RuleListRow &) const = default;
};

// The categorisation rules editor: the new rule's form, its live preview on the server (asked
// once the form has stayed the same for kPreviewDelay; an answer for an older form is dropped),
// the save with the refile run it starts, and the household's rules with their deletion.
// Built anew each time the inbox shows it. Main thread only.
class InboxRulesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the inbox page.")

    // The form.
    Q_PROPERTY(QString matchType READ matchType WRITE setMatchType NOTIFY formChanged FINAL)
    Q_PROPERTY(QString matchValue READ matchValue WRITE setMatchValue NOTIFY formChanged FINAL)
    Q_PROPERTY(QString action READ action WRITE setAction NOTIFY formChanged FINAL)
    Q_PROPERTY(bool applyToHistory READ applyToHistory WRITE setApplyToHistory NOTIFY formChanged FINAL)
    Q_PROPERTY(QVariantList matchTypeOptions READ matchTypeOptions CONSTANT FINAL)
    Q_PROPERTY(QVariantList actionOptions READ actionOptions CONSTANT FINAL)
    Q_PROPERTY(QString fieldLabel READ fieldLabel NOTIFY formChanged FINAL)
    Q_PROPERTY(QString fieldHelp READ fieldHelp NOTIFY formChanged FINAL)
    Q_PROPERTY(QString fieldPlaceholder READ fieldPlaceholder NOTIFY formChanged FINAL)
    Q_PROPERTY(QString actionHelp READ actionHelp NOTIFY formChanged FINAL)
    Q_PROPERTY(bool showsCategoryChooser READ showsCategoryChooser NOTIFY formChanged FINAL)
    Q_PROPERTY(bool hasCategory READ hasCategory NOTIFY formChanged FINAL)
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY formChanged FINAL)
    Q_PROPERTY(QString categoryIcon READ categoryIcon NOTIFY formChanged FINAL)
    Q_PROPERTY(QString categoryColor READ categoryColor NOTIFY formChanged FINAL)
    Q_PROPERTY(QString categoryPlaceholder READ categoryPlaceholder NOTIFY formChanged FINAL)
    Q_PROPERTY(QString categoryAccessibleName READ categoryAccessibleName NOTIFY formChanged FINAL)
    Q_PROPERTY(QString applyStateText READ applyStateText NOTIFY formChanged FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY formChanged FINAL)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY formChanged FINAL)

    // The preview block.
    Q_PROPERTY(PreviewShows previewShows READ previewShows NOTIFY previewChanged FINAL)
    Q_PROPERTY(QString previewMessage READ previewMessage NOTIFY previewChanged FINAL)
    Q_PROPERTY(bool resultsDimmed READ resultsDimmed NOTIFY previewChanged FINAL)
    Q_PROPERTY(QString resultsHeader READ resultsHeader NOTIFY previewChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *samples READ samples CONSTANT FINAL)
    Q_PROPERTY(QString moreLine READ moreLine NOTIFY previewChanged FINAL)
    Q_PROPERTY(QString outcomeSentence READ outcomeSentence NOTIFY previewChanged FINAL)
    Q_PROPERTY(QString limitsNote READ limitsNote NOTIFY previewChanged FINAL)
    Q_PROPERTY(bool limitsNoteWarns READ limitsNoteWarns NOTIFY previewChanged FINAL)
    Q_PROPERTY(QString merchantWarning READ merchantWarning NOTIFY previewChanged FINAL)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY previewChanged FINAL)
    Q_PROPERTY(bool emptyWarns READ emptyWarns NOTIFY previewChanged FINAL)

    // The line under the save button.
    Q_PROPERTY(bool showsSavedRun READ showsSavedRun NOTIFY savedRunChanged FINAL)
    Q_PROPERTY(QString savedRunText READ savedRunText NOTIFY savedRunChanged FINAL)
    Q_PROPERTY(fenlark::ui::tone::PageTone savedRunTone READ savedRunTone NOTIFY savedRunChanged FINAL)

    // The rules list.
    Q_PROPERTY(QString rulesHeader READ rulesHeader NOTIFY rulesChanged FINAL)
    Q_PROPERTY(QString rulesHeaderAccessibleName READ rulesHeaderAccessibleName NOTIFY rulesChanged FINAL)
    Q_PROPERTY(bool hasRules READ hasRules NOTIFY rulesChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rules READ rules CONSTANT FINAL)

    // The layout, by the window's width (1440 until the window reports).
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool formBesidePreview READ formBesidePreview NOTIFY layoutChanged FINAL)
    Q_PROPERTY(bool listBesideExplainer READ listBesideExplainer NOTIFY layoutChanged FINAL)

public:
    static constexpr std::chrono::milliseconds kPreviewDelay{400};
    static constexpr const char *kPreviewQuery = "review:previewRule";
    static constexpr const char *kCreateRule = InboxWrites::kCreateRule;

    enum class PreviewShows { Prompt, Failure, Checking, Results, Empty, Nothing };
    Q_ENUM(PreviewShows)

    struct Dependencies
    {
        backend::BackendSession *facade = nullptr;
        shell::SettingsToaster *toaster = nullptr;
        // The page's sub-screen the rules are shown in; the back button closes it.
        shell::PageSubScreen *subScreen = nullptr;
        // The preview's wait; Qt's timers when none.
        std::shared_ptr<realtime::TimerSource> timers;
        // Today, for the samples' day labels; the system's when none.
        std::function<QDate()> today;
        household::HouseholdWrites writes = {};
    };

    explicit InboxRulesModel(Dependencies dependencies, QObject *parent = nullptr);
    ~InboxRulesModel() override;

    const RuleForm &form() const { return m_form; }
    QString matchType() const;
    QString matchValue() const { return m_form.matchValue; }
    QString action() const;
    bool applyToHistory() const { return m_form.applyToHistory; }
    // Every set empties the value, also of the type already chosen.
    void setMatchType(const QString &matchType);
    // A change of the value forgets the last save's run line and its watch.
    void setMatchValue(const QString &value);
    void setAction(const QString &action);
    void setApplyToHistory(bool on);
    Q_INVOKABLE void selectCategory(const QString &categoryId);

    QVariantList matchTypeOptions() const;
    QVariantList actionOptions() const;
    QString fieldLabel() const;
    QString fieldHelp() const;
    QString fieldPlaceholder() const;
    QString actionHelp() const;
    bool showsCategoryChooser() const { return m_form.action != "transfer"; }
    bool hasCategory() const;
    QString categoryName() const;
    QString categoryIcon() const;
    QString categoryColor() const;
    QString categoryPlaceholder() const;
    QString categoryAccessibleName() const;
    QString applyStateText() const;
    bool canSave() const;
    bool isSaving() const { return m_isSaving; }

    std::optional<PreviewKey> previewKey() const;
    const std::optional<PreviewState> &previewState() const { return m_previewState; }
    PreviewShows previewShows() const;
    QString previewMessage() const;
    bool resultsDimmed() const;
    QString resultsHeader() const;
    listmodel::KeyedListModel *samples() { return &m_samples; }
    const std::vector<RuleSampleRow> &sampleRows() const { return m_samples.rows(); }
    QString moreLine() const;
    QString outcomeSentence() const;
    QString limitsNote() const;
    bool limitsNoteWarns() const;
    QString merchantWarning() const;
    QString emptyTitle() const;
    bool emptyWarns() const;

    bool showsSavedRun() const { return m_saved.has_value(); }
    QString savedRunText() const;
    ui::PageTone savedRunTone() const;
    RefileRunWatcher *savedRun() const { return m_savedRun; }

    QString rulesHeader() const;
    QString rulesHeaderAccessibleName() const;
    bool hasRules() const { return !m_rules.rows().empty(); }
    listmodel::KeyedListModel *rules() { return &m_rules; }
    const std::vector<RuleListRow> &ruleRows() const { return m_rules.rows(); }
    const std::optional<std::string> &deletingRuleId() const { return m_deletingRuleId; }

    double windowWidth() const { return m_windowWidth; }
    void setWindowWidth(double width);
    bool formBesidePreview() const { return m_windowWidth >= 1024; }
    bool listBesideExplainer() const { return m_windowWidth >= 1280; }

    // The save button and Return in the value field; nothing while the form cannot save.
    Q_INVOKABLE void save();
    // The row's delete button: at once, without asking.
    Q_INVOKABLE void deleteRule(const QString &ruleId);
    // The category picker over the categories the rule may take, replacing the last one.
    Q_INVOKABLE transactions::CategoryPickerModel *makePicker();
    // Back to the inbox's lanes.
    Q_INVOKABLE void back();

Q_SIGNALS:
    void formChanged();
    void previewChanged();
    void savedRunChanged();
    void rulesChanged();
    void layoutChanged();

private:
    struct Saved
    {
        std::string runId;
        RefileRun initial;
    };

    const std::vector<records::BudgetCategory> &categories() const;
    std::optional<records::BudgetCategory> chosen() const;
    // After any change that may move the preview key: a new key restarts the wait.
    void formEdited();
    void schedulePreview();
    void runPreview(std::uint64_t generation, PreviewKey key);
    void updateSamples();
    void rebuildRules();
    void forgetSavedRun();
    void createRuleAnswered(const CreateRuleResult &result);
    void dropFinishedDeletions();

    QPointer<backend::BackendSession> m_facade;
    InboxWrites m_writes;
    QPointer<shell::SettingsToaster> m_toaster;
    QPointer<shell::PageSubScreen> m_subScreen;
    std::shared_ptr<realtime::TimerSource> m_timers;
    std::function<QDate()> m_today;

    RuleForm m_form;
    bool m_isSaving = false;
    double m_windowWidth = 1440;

    std::optional<PreviewKey> m_taskKey;
    std::optional<PreviewState> m_previewState;
    std::unique_ptr<realtime::TimerSource::Handle> m_previewWait;
    rx::Cancellable m_previewQuery;
    // Retires the wait and the answer of an older key.
    std::uint64_t m_previewGeneration = 0;

    std::optional<Saved> m_saved;
    RefileRunWatcher *m_savedRun = nullptr;
    rx::Cancellable m_saveCall;

    std::optional<std::string> m_deletingRuleId;
    std::map<std::uint64_t, rx::Cancellable> m_deletions;
    std::vector<std::uint64_t> m_finishedDeletions;
    std::uint64_t m_nextDeletion = 0;

    listmodel::KeyedList<RuleSampleRow> m_samples;
    listmodel::KeyedList<RuleListRow> m_rules;
    transactions::CategoryPickerModel *m_picker = nullptr;
};

} // namespace fenlark::inbox
