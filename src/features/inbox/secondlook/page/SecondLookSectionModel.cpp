/*
 * Turns the review queue's account issues and the items given to `setItems` into two keyed row
 * lists, and runs the actions offered on those rows. `rebuild` derives the rows afresh from the
 * items, the issues, the hidden ids and the busy id, so an action changes that state and lets the
 * rows follow. An issue's action calls the backend at once, while a series is first confirmed in a
 * dialog. Series calls are held by the toaster when there is one, so their callbacks reach the
 * section through guarded pointers and can still report after it is gone.
 */
#include "features/inbox/secondlook/page/SecondLookSectionModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/BackendCalls.h"
#include "backend/facade/ReviewQueueModel.h"
#include "features/inbox/records/MarkRefundResult.h"
#include "features/inbox/records/RefileRun.h"
#include "features/inbox/rules/RefileRunTexts.h"
#include "features/inbox/secondlook/rules/SecondLookRules.h"
#include "features/inbox/store/RefileRunKeeper.h"
#include "features/ledgerkit/recurring/page/RecurringDialogModel.h"
#include "navigation/SectionNavigator.h"
#include "platform/core/Clock.h"
#include "shell/SettingsToaster.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>

namespace fenlark::inbox {

namespace {

using listmodel::field;
using records::AccountIssue;

// Gives the free functions and lambdas here the same translation context that the section's rules
// pass by name, "SecondLookSection".
struct LookSectionTr
{
    Q_DECLARE_TR_FUNCTIONS(SecondLookSection)
};

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string failureText(const realtime::ClientError &error)
{
    return backend::userFacingErrorMessage(error, QCoreApplication::translate("SecondLookSection", "Please try again.").toStdString());
}

listmodel::KeyedList<AccountCheckRow>::Roles issueRoles()
{
    using R = AccountCheckRow;
    return {{"rowId", field<&R::id>},
            {"icon", field<&R::icon>},
            {"title", field<&R::title>},
            {"detail", field<&R::detail>},
            {"hasComparison", field<&R::hasComparison>},
            {"comparisonFirst", field<&R::comparisonFirst>},
            {"comparisonSecond", field<&R::comparisonSecond>},
            {"primaryTitle", field<&R::primaryTitle>},
            {"offersConfirmAmount", field<&R::offersConfirmAmount>},
            {"offersAcknowledge", field<&R::offersAcknowledge>},
            {"isBusy", field<&R::isBusy>},
            {"showsDivider", field<&R::showsDivider>}};
}

// The "amount" role carries the formatted text, not the number; the sign test travels separately
// as "isPositive", so a view need not parse the amount.
listmodel::KeyedList<SecondLookRow>::Roles itemRoles()
{
    using R = SecondLookRow;
    return {{"rowId", field<&R::id>},
            {"isSeries", field<&R::isSeries>},
            {"icon", field<&R::icon>},
            {"title", field<&R::title>},
            {"amount", field<&R::amountText>},
            {"isPositive", field<&R::amountIsPositive>},
            {"detail", field<&R::detail>},
            {"isBusy", field<&R::isBusy>},
            {"showsDivider", field<&R::showsDivider>}};
}

// The id is a row's identity in its list, so two rows of one list must not share one.
template<class Row>
listmodel::ListKey rowKey(const Row &row)
{
    return row.id;
}

// Holds one backend call's subscription until it ends, under an owner that outlives the
// section (the toaster), so that a section gone meanwhile still has its outcome told.
class CallInFlight final : public QObject
{
public:
    using QObject::QObject;

    rx::Cancellable subscription;
};

// Subscribes to `call` and keeps the subscription in a child of `keeper`, which must not be null
// if the call is to have an owner. The completion arrives after a success as well as after a
// failure, so the holder is released on both paths; if `keeper` is destroyed first, the holder
// goes with it.
template<class T>
void runCall(QObject *keeper, const rx::Publisher<T, realtime::ClientError> &call, std::function<void(T)> succeeded,
             std::function<void(const realtime::ClientError &)> failed)
{
    auto *inFlight = new CallInFlight(keeper);
    // Guards the completion below, which may come when the holder has already been destroyed with
    // its keeper.
    QPointer<CallInFlight> held(inFlight);
    inFlight->subscription = call.subscribe([succeeded](T value) { succeeded(std::move(value)); },
                                            [failed, held](rx::Completion<realtime::ClientError> completion) {
                                                if (completion.isFailure())
                                                    failed(completion.error());
                                                // Deletion waits for the event loop. A call that
                                                // completes while `subscribe` is still running would
                                                // otherwise destroy the holder before the
                                                // subscription is assigned to it, and a later one
                                                // would destroy the subscription from within its own
                                                // callback.
                                                if (held)
                                                    held->deleteLater();
                                            });
}

} // namespace

QString refundFinishedTitle(const std::string &name)
{
    return LookSectionTr::tr("%1 marked as a refund").arg(fromStd(name));
}

QString refundUnfinishedTitle(const std::string &name)
{
    return LookSectionTr::tr("Couldn't finish marking %1 as a refund").arg(fromStd(name));
}

bool refundRunLeavesSeriesTracked(const RefileRun &run)
{
    // A run that does not say counts as leaving the series tracked, so `runRefund` brings the row
    // back rather than keep it hidden on a guess.
    return run.seriesTracked.value_or(true);
}

SecondLookSectionModel::SecondLookSectionModel(Dependencies dependencies, QObject *parent)
    : SectionObject(parent)
    , m_backend(dependencies.backend)
    , m_writes(dependencies.backend, std::move(dependencies.writes))
    , m_toaster(dependencies.toaster)
    , m_runs(dependencies.runs)
    , m_navigator(dependencies.navigator)
    , m_review(dependencies.review)
    , m_now(std::move(dependencies.now))
    , m_issueRows(new listmodel::KeyedList<AccountCheckRow>(issueRoles(), rowKey<AccountCheckRow>, this))
    , m_itemRows(new listmodel::KeyedList<SecondLookRow>(itemRoles(), rowKey<SecondLookRow>, this))
    , m_refundDialog(new recurring::RecurringDialogModel(this))
    , m_stopDialog(new recurring::RecurringDialogModel(this))
{
    // Without a review queue the section has no issue rows and works from its items alone. With
    // one, each change of its issues rebuilds the rows.
    if (m_review)
        connect(m_review, &backend::ReviewQueueModel::accountIssuesChanged, this, &SecondLookSectionModel::rebuild);
    rebuild();
}

SecondLookSectionModel::~SecondLookSectionModel() = default;

// Replaces the items but leaves `m_stoppedIds` as it is: a series hidden after an action stays
// hidden even if the new list still contains it.
void SecondLookSectionModel::setItems(std::vector<SecondLookItem> items)
{
    if (items == m_items)
        return;
    m_items = std::move(items);
    rebuild();
}

// Counts the rows in the two lists rather than `m_items`, so it must run after the lists are set.
// With two issues and three items, one of them hidden, the title ends in 4; with no rows left the
// section is not shown.
void SecondLookSectionModel::updateValues()
{
    const int total = int(m_issueRows->rows().size() + m_itemRows->rows().size());
    set({.isShown = total > 0,
         .title = secondLookTitle(total),
         .hasIssues = !m_issueRows->rows().empty(),
         .hasItems = !m_itemRows->rows().empty(),
         .errorText = QString::fromStdString(m_error.value_or(std::string())),
         .busyId = QString::fromStdString(m_busy.value_or(std::string()))});
}

QDate SecondLookSectionModel::today() const
{
    if (!m_now)
        return platform::systemClock()->today();
    // The injected time is reduced to milliseconds and read in the local time zone, so the day,
    // and with it the year that `secondLookDay` compares, is the local one.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(m_now().time_since_epoch()).count();
    return QDateTime::fromMSecsSinceEpoch(ms).date();
}

// Searches hidden items too. The pointer leads into `m_items` and is good only until `setItems`
// replaces them, so anything needed after a call or a dialog must be copied.
const SecondLookItem *SecondLookSectionModel::itemWithId(const std::string &id) const
{
    for (const SecondLookItem &item : m_items)
        if (item.id() == id)
            return &item;
    return nullptr;
}

const AccountIssue *SecondLookSectionModel::issueWithId(const std::string &id) const
{
    if (!m_review)
        return nullptr;
    for (const AccountIssue &issue : m_review->accountIssues())
        if (issue.id.str() == id)
            return &issue;
    return nullptr;
}

void SecondLookSectionModel::rebuild()
{
    const QDate day = today();

    std::vector<SecondLookRow> items;
    for (const SecondLookItem &item : m_items) {
        // Hidden series are left out here rather than removed from `m_items`, which lets `show`
        // bring one back without a new list.
        if (m_stoppedIds.count(item.id()))
            continue;
        SecondLookRow row;
        row.id = item.id();
        if (const auto *series = std::get_if<SecondLookItem::InflowSeries>(&item.payload)) {
            row.isSeries = true;
            row.icon = QStringLiteral("rotate-ccw");
            row.title = fromStd(series->name);
            row.amountText = ui::MoneyText::full(series->amount);
            row.amountIsPositive = secondLookAmountIsPositive(series->amount);
            row.detail = inflowSeriesDetail(*series, day);
            // An unset `m_busy` equals no id, so no row is marked while nothing runs. Charge rows
            // have no such line because their actions only open links.
            row.isBusy = m_busy == item.id();
        } else {
            // Relies on the payload having just these two alternatives; with a third, `std::get`
            // would throw here.
            const auto &charge = std::get<SecondLookItem::UnbudgetedCharge>(item.payload);
            row.isSeries = false;
            row.icon = QStringLiteral("piggy-bank");
            row.title = fromStd(charge.name);
            row.amountText = ui::MoneyText::full(charge.amount);
            row.amountIsPositive = secondLookAmountIsPositive(charge.amount);
            row.detail = unbudgetedChargeDetail(charge, day);
        }
        items.push_back(std::move(row));
    }

    std::vector<AccountCheckRow> issues;
    if (m_review) {
        for (const AccountIssue &issue : m_review->accountIssues()) {
            // The look is worked out again from the issue when a button is pressed, so a press is
            // judged by the issue's current state and not by this row.
            const AccountCheckLook look = accountCheckLook(issue);
            AccountCheckRow row;
            row.id = issue.id.str();
            row.icon = look.icon;
            row.title = fromStd(issue.title.str());
            row.detail = accountCheckDetail(issue);
            row.hasComparison = look.hasComparison();
            row.comparisonFirst = look.comparisonFirst;
            row.comparisonSecond = look.comparisonSecond;
            row.primaryTitle = look.primaryTitle;
            row.offersConfirmAmount = look.offersConfirmAmount;
            row.offersAcknowledge = look.offersAcknowledge;
            row.isBusy = m_busy == issue.id.str();
            issues.push_back(std::move(row));
        }
    }

    // The section's final row has no divider: the last item, else the last issue.
    if (!items.empty())
        items.back().showsDivider = false;
    else if (!issues.empty())
        issues.back().showsDivider = false;

    // Both lists are set before `updateValues`, which reads its totals from them.
    m_issueRows->setRows(std::move(issues));
    m_itemRows->setRows(std::move(items));
    updateValues();
}

void SecondLookSectionModel::askMarkAsRefund(const QString &id) { askAboutSeries(id, DialogKind::Refund); }

void SecondLookSectionModel::askStopTracking(const QString &id) { askAboutSeries(id, DialogKind::Stop); }

// Opens the dialog for an inflow series; an unknown id or a charge is ignored. Only the series'
// own run blocks it: while another id is busy the dialog still opens, but its buttons ignore
// presses until `m_busy` is cleared.
void SecondLookSectionModel::askAboutSeries(const QString &id, DialogKind kind)
{
    if (!m_canEdit)
        return;
    const SecondLookItem *item = itemWithId(id.toStdString());
    const auto *series = item ? std::get_if<SecondLookItem::InflowSeries>(&item->payload) : nullptr;
    if (!series || m_busy == series->id)
        return;
    // The target holds copies, so the dialog does not depend on `m_items` staying the same. `id`
    // names the row and must equal the item's `id()` for the busy mark and for hiding to find it;
    // `seriesId` is what the backend is given.
    openDialog(kind, {series->id, series->seriesId, series->name});
}

// Passes the request on through the signal and changes nothing here: the row stays until
// `setItems` brings a list without it.
void SecondLookSectionModel::keepItem(const QString &id)
{
    if (itemWithId(id.toStdString()))
        Q_EMIT keep(id);
}

void SecondLookSectionModel::setBudget(const QString &id)
{
    if (!m_canEdit)
        return;
    const SecondLookItem *item = itemWithId(id.toStdString());
    if (const auto *charge = item ? std::get_if<SecondLookItem::UnbudgetedCharge>(&item->payload) : nullptr)
        open(setBudgetLink(*charge));
}

void SecondLookSectionModel::trackAsRecurring(const QString &id)
{
    if (!m_canEdit)
        return;
    const SecondLookItem *item = itemWithId(id.toStdString());
    if (const auto *charge = item ? std::get_if<SecondLookItem::UnbudgetedCharge>(&item->payload) : nullptr)
        open(trackAsRecurringLink(*charge));
}

// Not tied to `m_canEdit`, since it only opens a link. An issue without a link yields an empty
// path, which `open` ignores.
void SecondLookSectionModel::openIssue(const QString &id)
{
    if (const AccountIssue *issue = issueWithId(id.toStdString()))
        open(accountCheckLook(*issue).primaryLink);
}

void SecondLookSectionModel::confirmAmount(const QString &id)
{
    if (!m_canEdit)
        return;
    const AccountIssue *issue = issueWithId(id.toStdString());
    // `offersConfirmAmount` is true only when the issue has an actual amount, which is what allows
    // the dereference below. The busy test stops a second press from sending the same confirmation
    // twice.
    if (!issue || !accountCheckLook(*issue).offersConfirmAmount || m_busy == issue->id.str())
        return;
    runIssueAction(issue->id.str(), m_writes.confirmPostedAmount(issue->id.str(), *issue->actualAmount));
}

void SecondLookSectionModel::acknowledge(const QString &id)
{
    if (!m_canEdit)
        return;
    const AccountIssue *issue = issueWithId(id.toStdString());
    if (!issue || issue->acknowledged || m_busy == issue->id.str())
        return;
    runIssueAction(issue->id.str(), m_writes.acknowledgeIssue(issue->id.str()));
}

// Marks the row busy and clears the previous error before the call, so an old message does not
// stand beside a new attempt. Success only clears the busy mark; the issue's row changes when the
// review queue announces its new list.
void SecondLookSectionModel::runIssueAction(const std::string &issueId, InboxWrites::Write write)
{
    setBusy(issueId);
    setError(std::nullopt);
    // With no backend the attempt ends at once as a failure, and the busy mark must be taken back
    // here because no callback will do it.
    if (!m_backend) {
        setError(LookSectionTr::tr("Please try again.").toStdString());
        setBusy(std::nullopt);
        return;
    }
    QPointer<SecondLookSectionModel> self(this);
    // Under the section: the outcome only changes this section's line.
    runCall<std::string>(
        this, write,
        [self](std::string) {
            if (self)
                self->setBusy(std::nullopt);
        },
        [self](const realtime::ClientError &error) {
            if (!self)
                return;
            self->setError(failureText(error));
            self->setBusy(std::nullopt);
        });
}

// Setting the target is what opens the dialog; `refreshDialogs` reads it.
void SecondLookSectionModel::openDialog(DialogKind kind, SeriesTarget target)
{
    (kind == DialogKind::Refund ? m_refundTarget : m_stopTarget) = std::move(target);
    // Each opening gets new button identities, kept until the next one. The kind serves as the
    // index, so the values of `DialogKind` must stay within this array.
    m_buttonIds[std::size_t(kind)] = {QUuid::createUuid(), QUuid::createUuid()};
    refreshDialogs();
}

// Brings both dialogs in line with the state: a dialog is shown exactly while its target is set.
// It runs on each change of `m_busy` as well as on opening and closing, so it must be able to run
// repeatedly on an open dialog.
void SecondLookSectionModel::refreshDialogs()
{
    const bool busy = m_busy.has_value();
    const auto content = [&](DialogKind kind, const SeriesTarget &target) {
        const bool refund = kind == DialogKind::Refund;
        recurring::RecurringDialogModel::Content c;
        // The prefix keeps the two dialogs apart when both concern the same series.
        c.key = fromStd((refund ? "refund:" : "stop:") + target.id);
        c.accessibilityId = refund ? QStringLiteral("second-look-refund-dialog") : QStringLiteral("second-look-stop-dialog");
        c.title = refund ? LookSectionTr::tr("Mark %1 as a refund?").arg(fromStd(target.name))
                         : LookSectionTr::tr("Stop tracking %1 as income?").arg(fromStd(target.name));
        c.message = refund ? LookSectionTr::tr("Its deposits are booked as refunds that net against spending instead of counting as income, new ones "
                                    "will be too, and it stops showing up in upcoming income. Deposits in sealed months stay as they are.")
                           : LookSectionTr::tr("It stops showing up in upcoming income and forecasts, and we won’t suggest it as recurring again. "
                                    "Past deposits keep their category. To book them as refunds instead, use Mark as refund.");
        c.width = kDialogWidth;
        c.showsClose = false;
        QPointer<SecondLookSectionModel> self(this);
        using Style = recurring::RecurringDialogButtons::Style;
        // The identities stay while the dialog is open, so its buttons update in place.
        const auto &[cancelId, primaryId] = m_buttonIds[std::size_t(kind)];
        // The handler tests `m_busy` at the moment of the press instead of relying on the state
        // the button was built with. Cancel therefore cannot close a dialog whose call is under
        // way.
        c.buttons.push_back({cancelId, LookSectionTr::tr("Cancel"), Style::Cancel, busy, false, [self, kind] {
                                 if (self && !self->m_busy)
                                     self->closeDialog(kind);
                             }});
        // Two separate states are passed: `busy` holds for a run on any row, while the comparison
        // is true only when this dialog's own series is the one running.
        c.buttons.push_back({primaryId, refund ? LookSectionTr::tr("Mark as refund") : LookSectionTr::tr("Stop tracking"), Style::Primary, busy,
                             m_busy == target.id, [self, kind] {
                                 if (self && !self->m_busy)
                                     self->runSeriesAction(kind);
                             }});
        return c;
    };
    if (m_refundTarget)
        m_refundDialog->show(content(DialogKind::Refund, *m_refundTarget));
    else
        m_refundDialog->hide();
    if (m_stopTarget)
        m_stopDialog->show(content(DialogKind::Stop, *m_stopTarget));
    else
        m_stopDialog->hide();
}

void SecondLookSectionModel::closeDialog(DialogKind kind)
{
    (kind == DialogKind::Refund ? m_refundTarget : m_stopTarget).reset();
    refreshDialogs();
}

void SecondLookSectionModel::runSeriesAction(DialogKind kind)
{
    // A copy, because `closeDialog` resets the member while the action's callbacks still need the
    // id and the name.
    const std::optional<SeriesTarget> target = kind == DialogKind::Refund ? m_refundTarget : m_stopTarget;
    if (!target)
        return;
    // Set before the call starts, so that a call or a missing backend that ends at once finds a
    // mark to clear; set afterwards, it would stay.
    setBusy(target->id);
    if (kind == DialogKind::Refund)
        runRefund(*target);
    else
        runStop(*target);
}

// Dismisses the series, then hides its row and reports through the toaster. Each path, including a
// missing backend, clears the busy mark and closes the dialog if the section still exists.
void SecondLookSectionModel::runStop(const SeriesTarget &target)
{
    QPointer<SecondLookSectionModel> self(this);
    QPointer<shell::SettingsToaster> toaster = m_toaster;
    const auto failed = [self, toaster](const realtime::ClientError &error) {
        if (toaster)
            toaster->show(LookSectionTr::tr("Couldn't stop tracking it"), fromStd(failureText(error)), true);
        if (self) {
            self->setBusy(std::nullopt);
            self->closeDialog(DialogKind::Stop);
        }
    };
    if (!m_backend)
        return failed(realtime::ClientError::serverError({}));
    // The toaster holds the call when there is one, so closing the section does not cut off the
    // outcome. Without it the section holds the call itself.
    runCall<std::string>(
        m_toaster ? static_cast<QObject *>(m_toaster.data()) : static_cast<QObject *>(this),
        m_writes.dismissSeries(target.seriesId),
        [self, toaster, target](std::string) {
            if (self)
                self->hide(target.id);
            if (toaster)
                toaster->show(LookSectionTr::tr("No longer tracked as income"), fromStd(target.name), false);
            if (self) {
                self->setBusy(std::nullopt);
                self->closeDialog(DialogKind::Stop);
            }
        },
        failed);
}

// Starts the refund run, which may end within the call or go on afterwards. The row is hidden as
// soon as the call succeeds; a run that later ends unfinished with the series still tracked brings
// it back. A failed call leaves the row where it was.
void SecondLookSectionModel::runRefund(const SeriesTarget &target)
{
    QPointer<SecondLookSectionModel> self(this);
    QPointer<shell::SettingsToaster> toaster = m_toaster;
    QPointer<RefileRunKeeper> runs = m_runs;
    QPointer<backend::BackendCalls> backend = m_backend;
    const auto failed = [self, toaster](const realtime::ClientError &error) {
        if (toaster)
            toaster->show(LookSectionTr::tr("Couldn't mark it as a refund"), fromStd(failureText(error)), true);
        if (self) {
            self->setBusy(std::nullopt);
            self->closeDialog(DialogKind::Refund);
        }
    };
    if (!m_backend)
        return failed(realtime::ClientError::serverError({}));
    // Told by the toaster whether or not the section is still there.
    const auto finish = [self, toaster, target](const RefileRun &run) {
        if (run.status == "done") {
            if (toaster)
                toaster->show(refundFinishedTitle(target.name), refundRunMessage(run), false);
            return;
        }
        if (toaster)
            toaster->show(refundUnfinishedTitle(target.name), refundRunMessage(run), true);
        if (self && refundRunLeavesSeriesTracked(run))
            self->show(target.id);
    };
    runCall<MarkRefundResult>(
        m_toaster ? static_cast<QObject *>(m_toaster.data()) : static_cast<QObject *>(this),
        m_writes.markSeriesAsRefund(target.seriesId),
        [self, toaster, runs, backend, target, finish](MarkRefundResult result) {
            // Must come before `finish`, which may show the row again. For a run that ended
            // unfinished without saying whether the series is tracked, `hide` adds the id and
            // `finish` removes it; in the reverse order the row would stay hidden.
            if (self)
                self->hide(target.id);
            const RefileRun run = refileRunOf(result);
            // A run that is no longer running ended within the call, whatever `done` says: it is
            // worded from its status now, not announced as under way.
            if (result.done || !run.isRunning()) {
                finish(run);
            } else {
                if (toaster)
                    toaster->show(LookSectionTr::tr("Marking %1 as a refund").arg(fromStd(target.name)), refundRunMessage(run), false);
                // The keeper takes over the waiting, and `finish` words the outcome just as for a
                // run that ended within the call.
                if (runs)
                    runs->watch(result.runId.str(), backend, finish);
            }
            // The dialog waits for the call, not for the run: it closes here even when the keeper
            // goes on watching.
            if (self) {
                self->setBusy(std::nullopt);
                self->closeDialog(DialogKind::Refund);
            }
        },
        failed);
}

// Rebuilds only if the id was not hidden already. The set lives as long as this model and is not
// stored.
void SecondLookSectionModel::hide(const std::string &id)
{
    if (m_stoppedIds.insert(id).second)
        rebuild();
}

void SecondLookSectionModel::show(const std::string &id)
{
    if (m_stoppedIds.erase(id) > 0)
        rebuild();
}

// Rows and dialogs both show the busy state, so both are refreshed. The dialogs need it even when
// no row changes, as when the busy series is already hidden.
void SecondLookSectionModel::setBusy(std::optional<std::string> busy)
{
    if (m_busy == busy)
        return;
    m_busy = std::move(busy);
    rebuild();
    refreshDialogs();
}

// The error appears only among the section's values, so the rows need no rebuild.
void SecondLookSectionModel::setError(std::optional<std::string> error)
{
    if (m_error == error)
        return;
    m_error = std::move(error);
    updateValues();
}

void SecondLookSectionModel::open(const QString &path)
{
    if (m_navigator && !path.isEmpty())
        m_navigator->open(path);
}

// Only announces the change: no row depends on `m_canEdit`, and the editing actions test it when
// they are called.
void SecondLookSectionModel::setCanEdit(bool canEdit)
{
    if (m_canEdit == canEdit)
        return;
    m_canEdit = canEdit;
    Q_EMIT canEditChanged();
}

} // namespace fenlark::inbox
