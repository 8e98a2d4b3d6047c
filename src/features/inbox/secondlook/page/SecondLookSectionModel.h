#pragma once

#include "backend/facade/BackendArgs.h"
#include "backend/records/AccountIssue.h"
#include "features/inbox/records/SecondLookItem.h"
#include "features/inbox/store/InboxWrites.h"
#include "features/ledgerkit/recurring/page/RecurringDialogModel.h"
#include "ui/page/SectionObject.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fenlark::backend {
class BackendCalls;
class ReviewQueueModel;
}
namespace fenlark::navigation {
class SectionNavigator;
}
namespace fenlark::shell {
class SettingsToaster;
}

namespace fenlark::inbox {

class RefileRunKeeper;
struct RefileRun;

// One second-look row as the view draws it: an income series booked as refunds, or a large
// charge in a category without a budget.
struct SecondLookRow
{
    std::string id;
    // Else an unbudgeted charge: the actions differ.
    bool isSeries = true;
    QString icon;
    QString title;
    QString amountText;
    bool amountIsPositive = false;
    QString detail;
    // The series' backend call runs: its two actions are disabled.
    bool isBusy = false;
    bool showsDivider = true;

    bool operator==(const SecondLookRow &) const = default;
};

// One account-check row.
struct AccountCheckRow
{
    std::string id;
    QString icon;
    QString title;
    QString detail;
    bool hasComparison = false;
    QString comparisonFirst;
    QString comparisonSecond;
    QString primaryTitle;
    bool offersConfirmAmount = false;
    bool offersAcknowledge = false;
    bool isBusy = false;
    bool showsDivider = true;

    bool operator==(const AccountCheckRow &) const = default;
};

struct SecondLookValues
{
    Q_GADGET
    QML_ANONYMOUS
    // No issue and no item shown: the section draws nothing.
    FENLARK_VALUE(bool, isShown);
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(bool, hasIssues);
    FENLARK_VALUE(bool, hasItems);
    // The last failed account-check action's message; empty for none.
    FENLARK_VALUE(QString, errorText);
    FENLARK_VALUE(QString, busyId);
    bool operator==(const SecondLookValues &) const = default;
};

// The inbox's second look: the account checks of the review model, then the income series
// booked as refunds and the large unbudgeted charges it is given. A series can be marked as a
// refund (its run followed to the end by a kept watcher, whose final toast shows even after the
// section has gone) or no longer tracked as income, each after its confirmation; a charge leads
// to its category or transaction; "Keep" is the host's to record. A series stopped or marked
// here is hidden at once, and the next list of items removes it. Account-check actions report
// their failure in one line above the rows. One busy slot for every row and both dialogs. Main
// thread only.
class SecondLookSectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<SecondLookSectionModel, SecondLookValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::inbox::SecondLookValues)
    // Roles: rowId, icon, title, detail, hasComparison, comparisonFirst, comparisonSecond,
    // primaryTitle, offersConfirmAmount, offersAcknowledge, isBusy, showsDivider.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *issueRows READ issueRows CONSTANT FINAL)
    // Roles: rowId, isSeries, icon, title, amount (its text), isPositive, detail, isBusy, showsDivider.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *itemRows READ itemRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringDialogModel *refundDialog READ refundDialog CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::RecurringDialogModel *stopDialog READ stopDialog CONSTANT FINAL)
    // Whether the member may act on an item (refund, stop, budget, track, confirm); a viewer may still keep one, which is remembered on this computer only.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged FINAL)

public:
    static constexpr const char *kDismissSeries = InboxWrites::kDismissSeries;
    static constexpr const char *kMarkRefund = InboxWrites::kMarkRefund;
    static constexpr const char *kConfirmPostedAmount = InboxWrites::kConfirmPostedAmount;
    static constexpr const char *kAcknowledge = InboxWrites::kAcknowledge;
    static constexpr qreal kDialogWidth = 512;

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    struct Dependencies
    {
        backend::BackendCalls *backend = nullptr;
        shell::SettingsToaster *toaster = nullptr;
        // Keeps the refund runs' watchers past the section.
        RefileRunKeeper *runs = nullptr;
        // Takes the link paths of the navigation actions.
        navigation::SectionNavigator *navigator = nullptr;
        // The live account checks; none: no account-check rows.
        backend::ReviewQueueModel *review = nullptr;
        // Today, for the rows' days; none: the system clock.
        Clock now = {};
        household::HouseholdWrites writes = {};
    };

    // The series a dialog is open for.
    struct SeriesTarget
    {
        std::string id;
        std::string seriesId;
        std::string name;
    };

    explicit SecondLookSectionModel(Dependencies dependencies, QObject *parent = nullptr);
    ~SecondLookSectionModel() override;

    // The items the host shows, in its order.
    void setItems(std::vector<SecondLookItem> items);
    const std::set<std::string> &stoppedIds() const { return m_stoppedIds; }

    listmodel::KeyedListModel *issueRows() const { return m_issueRows; }
    listmodel::KeyedListModel *itemRows() const { return m_itemRows; }
    const std::vector<AccountCheckRow> &issueRowList() const { return m_issueRows->rows(); }
    const std::vector<SecondLookRow> &itemRowList() const { return m_itemRows->rows(); }
    recurring::RecurringDialogModel *refundDialog() const { return m_refundDialog; }
    recurring::RecurringDialogModel *stopDialog() const { return m_stopDialog; }
    const std::optional<SeriesTarget> &refundTarget() const { return m_refundTarget; }
    const std::optional<SeriesTarget> &stopTarget() const { return m_stopTarget; }

    // A series row's actions: each opens its confirmation.
    Q_INVOKABLE void askMarkAsRefund(const QString &id);
    Q_INVOKABLE void askStopTracking(const QString &id);
    // "Keep" on either kind: the host records it.
    Q_INVOKABLE void keepItem(const QString &id);
    // A charge row's links.
    Q_INVOKABLE void setBudget(const QString &id);
    Q_INVOKABLE void trackAsRecurring(const QString &id);
    // An account-check row's actions.
    Q_INVOKABLE void openIssue(const QString &id);
    Q_INVOKABLE void confirmAmount(const QString &id);
    Q_INVOKABLE void acknowledge(const QString &id);

    bool canEdit() const { return m_canEdit; }
    // The page follows the household's access.
    void setCanEdit(bool canEdit);

Q_SIGNALS:
    void canEditChanged();
    // The user keeps an item as it is; the host leaves it out from then on.
    void keep(const QString &key);

private:
    enum class DialogKind { Refund, Stop };

    QDate today() const;
    const SecondLookItem *itemWithId(const std::string &id) const;
    const records::AccountIssue *issueWithId(const std::string &id) const;
    void rebuild();
    void updateValues();
    void refreshDialogs();
    // The refund or stop confirmation of an inflow series' item, unless it is busy.
    void askAboutSeries(const QString &id, DialogKind kind);
    void openDialog(DialogKind kind, SeriesTarget target);
    void setBusy(std::optional<std::string> busy);
    void setError(std::optional<std::string> error);
    void open(const QString &path);
    void runSeriesAction(DialogKind kind);
    void runStop(const SeriesTarget &target);
    void runRefund(const SeriesTarget &target);
    void runIssueAction(const std::string &issueId, InboxWrites::Write write);
    void closeDialog(DialogKind kind);
    void hide(const std::string &id);
    void show(const std::string &id);

    QPointer<backend::BackendCalls> m_backend;
    InboxWrites m_writes;
    QPointer<shell::SettingsToaster> m_toaster;
    QPointer<RefileRunKeeper> m_runs;
    QPointer<navigation::SectionNavigator> m_navigator;
    QPointer<backend::ReviewQueueModel> m_review;
    Clock m_now;
    std::vector<SecondLookItem> m_items;
    std::set<std::string> m_stoppedIds;
    std::optional<std::string> m_busy;
    std::optional<std::string> m_error;
    std::optional<SeriesTarget> m_refundTarget;
    std::optional<SeriesTarget> m_stopTarget;
    listmodel::KeyedList<AccountCheckRow> *m_issueRows;
    listmodel::KeyedList<SecondLookRow> *m_itemRows;
    // Each dialog's Cancel and primary button identities, new each time it opens.
    std::array<std::pair<QUuid, QUuid>, 2> m_buttonIds;
    recurring::RecurringDialogModel *m_refundDialog;
    recurring::RecurringDialogModel *m_stopDialog;
    bool m_canEdit = true;
};

// The run's wording on the refund's toasts, by its end.
QString refundFinishedTitle(const std::string &name);
QString refundUnfinishedTitle(const std::string &name);
// Whether a run that did not finish may have left the series tracked: its row shows again.
bool refundRunLeavesSeriesTracked(const RefileRun &run);

} // namespace fenlark::inbox
