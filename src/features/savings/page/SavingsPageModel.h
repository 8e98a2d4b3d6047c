#pragma once

#include "features/savings/exports/SavingsGoal.h"
#include "features/savings/page/SavingsPageRows.h"
#include "features/savings/page/SavingsPageSections.h"
#include "features/savings/records/SavingsContributionRecord.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientOptions.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::savings {

class SavingsCalls;
class SavingsPageServices;
class SavingsStore;

// What the savings page draws, derived again on every change of the store, the upcoming items,
// the services and the page's own choices: its state, the hero, the pills, the envelope cards or
// the recent contributions, the payday note and the delete confirmation. Cards and rows hand
// their actions back here: opening a goal, adding money and editing a contribution open side
// panels; deleting a contribution asks first, then reports through the page's toaster. Writes
// are offered only while the household may be edited. Main thread only.
class SavingsPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the savings page")
    Q_MOC_INCLUDE("shell/SettingsToaster.h")
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    Q_PROPERTY(QString loadErrorMessage READ loadErrorMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool isUpdating READ isUpdating NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(ListMode listMode READ listMode NOTIFY changed FINAL)
    Q_PROPERTY(int gridColumns READ gridColumns NOTIFY changed FINAL)
    Q_PROPERTY(int skeletonColumns READ skeletonColumns NOTIFY changed FINAL)
    Q_PROPERTY(qreal contentWidth READ contentWidth WRITE setContentWidth NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::savings::SavingsHeroSection *hero READ hero CONSTANT FINAL)
    Q_PROPERTY(fenlark::savings::SavingsListSection *list READ list CONSTANT FINAL)
    Q_PROPERTY(fenlark::savings::SavingsPaydaySection *payday READ payday CONSTANT FINAL)
    Q_PROPERTY(fenlark::savings::SavingsDeleteSection *deleteConfirm READ deleteConfirm CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *pills READ pills CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *envelopes READ envelopes CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *activity READ activity CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SettingsToaster *toaster READ toaster CONSTANT FINAL)

public:
    enum class State { Loading, Failed, Loaded };
    Q_ENUM(State)
    enum class ListMode { Active, Activity, Archived };
    Q_ENUM(ListMode)
    // The envelope card's footer, as QML reads a row's `footer`.
    enum Footer { AddMoneyFooter = SavingsEnvelopeRow::AddMoney, TrackingFooter = SavingsEnvelopeRow::Tracking,
                  NoFooter = SavingsEnvelopeRow::NoFooter };
    Q_ENUM(Footer)

    struct Dependencies
    {
        SavingsPageServices *services = nullptr;
        SavingsStore *store = nullptr;
        // The moment the figures are worked out at; none: the system clock.
        std::function<QDateTime()> now;
        // The toaster's timers; none: Qt's.
        std::shared_ptr<realtime::TimerSource> timers;
    };

    explicit SavingsPageModel(Dependencies dependencies, QObject *parent = nullptr);
    ~SavingsPageModel() override;

    // The adapter calls it when anything the services give changed.
    void servicesChanged();

    State state() const { return m_state; }
    QString loadErrorMessage() const;
    bool isUpdating() const;
    bool canEdit() const;
    ListMode listMode() const { return m_listMode; }
    // 3 from 960 points, 2 from 600, else 1; the skeleton's from 976 and 720.
    int gridColumns() const;
    int skeletonColumns() const;
    qreal contentWidth() const { return m_contentWidth; }
    void setContentWidth(qreal width);
    SavingsHeroSection *hero() { return &m_hero; }
    SavingsListSection *list() { return &m_list; }
    SavingsPaydaySection *payday() { return &m_payday; }
    SavingsDeleteSection *deleteConfirm() { return &m_delete; }
    listmodel::KeyedListModel *pills() { return &m_pills; }
    listmodel::KeyedListModel *envelopes() { return &m_envelopes; }
    listmodel::KeyedListModel *activity() { return &m_activity; }
    const listmodel::KeyedList<SavingsPillRow> &pillRows() const { return m_pills; }
    const listmodel::KeyedList<SavingsEnvelopeRow> &envelopeRows() const { return m_envelopes; }
    const listmodel::KeyedList<SavingsActivityRow> &activityRows() const { return m_activity; }
    shell::SettingsToaster *toaster() const { return m_toaster; }

    // The page came on screen: starts the store and the upcoming items when they have no feeds.
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void retry();
    // Active and archived keep the last goal list; moving between them closes an open goal form.
    Q_INVOKABLE void selectListMode(fenlark::savings::SavingsPageModel::ListMode mode);
    Q_INVOKABLE void newGoal();
    Q_INVOKABLE void openGoal(const QString &goalId);
    Q_INVOKABLE void addMoney(const QString &goalId);
    Q_INVOKABLE void editContribution(const QString &contributionId);
    Q_INVOKABLE void askToDeleteContribution(const QString &contributionId);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void cancelDelete();
    // The sheet closed: the pending contribution goes a turn later, after an action that has
    // taken it.
    Q_INVOKABLE void deleteDialogClosed();

Q_SIGNALS:
    void changed();

private:
    void rebuild();
    void rebuildDelete();
    void recover();
    const SavingsGoal *findGoal(const QString &goalId) const;
    const SavingsContributionRecord *findContribution(const QString &contributionId) const;

    SavingsPageServices *m_services = nullptr;
    QPointer<SavingsStore> m_store;
    std::function<QDateTime()> m_now;
    shell::SettingsToaster *m_toaster = nullptr;
    SavingsCalls *m_calls = nullptr;

    bool m_shown = false;
    bool m_wasConnected = false;
    ListMode m_listMode = ListMode::Active;
    ListMode m_goalFilter = ListMode::Active;
    qreal m_contentWidth = 1100;
    std::optional<SavingsContributionRecord> m_pendingDelete;

    State m_state = State::Loading;
    SavingsHeroSection m_hero;
    SavingsListSection m_list;
    SavingsPaydaySection m_payday;
    SavingsDeleteSection m_delete;
    listmodel::KeyedList<SavingsPillRow> m_pills;
    listmodel::KeyedList<SavingsEnvelopeRow> m_envelopes;
    listmodel::KeyedList<SavingsActivityRow> m_activity;
};

} // namespace fenlark::savings
