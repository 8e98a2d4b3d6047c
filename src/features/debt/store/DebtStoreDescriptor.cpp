/*
 * Describes the debt store to the shell as a set of callbacks and works out its sidebar line. The
 * shell drives the store through plain QObject references, so the callbacks cast back to DebtStore
 * before use and do nothing, or give no status, for another type. The status callback copies the
 * store's current debts, comparison and saved plan into the status rule's own types on each call,
 * keeping no state between calls.
 */
#include "features/debt/store/DebtStoreDescriptor.h"

#include "backend/records/QtText.h"
#include "features/debt/rules/DebtStatusRule.h"
#include "features/debt/store/DebtStore.h"
#include "features/household/exports/HouseholdAccess.h"
#include "shell/ServiceDirectory.h"

namespace fenlark::debt {

namespace {

// An absent list stays nullopt while a present but empty one becomes an empty QStringList, so the
// status rule can tell the two apart.
std::optional<QStringList> keysOf(const std::optional<std::vector<records::Text>> &list)
{
    if (!list)
        return std::nullopt;
    QStringList keys;
    for (const records::Text &key : *list)
        keys << records::qstr(key);
    return keys;
}

status::PayoffRun runOf(const DebtPayoffComparison::MethodRun &run)
{
    status::PayoffRun out;
    out.allPaidOff = run.allPaidOff;
    if (run.debtFreeDate)
        out.debtFreeDate = records::qstr(*run.debtFreeDate);
    return out;
}

// The sidebar's debt line from what the store holds.
std::optional<navigation::RailStatus> statusOf(const DebtStore &store)
{
    std::vector<status::Debt> debts;
    debts.reserve(store.debts().size());
    for (const DebtItem &item : store.debts()) {
        status::Debt debt;
        debt.isActive = item.isActive;
        debt.minimumPayment = item.minimumPayment;
        // A debt without a due day leaves the field at its default instead of passing 0 as a day;
        // a due day of 15 goes over as 15.0.
        if (item.paymentDueDay)
            debt.paymentDueDay = double(*item.paymentDueDay);
        debt.hasEstimatedRate = item.hasEstimatedRate;
        debt.missingFields = keysOf(item.missingFields);
        debt.estimatedFields = keysOf(item.estimatedFields);
        debts.push_back(std::move(debt));
    }
    std::optional<status::PayoffComparison> comparison;
    if (const auto &c = store.payoffComparison())
        comparison = status::PayoffComparison{runOf(c->avalanche), runOf(c->snowball), c->verdict.recommended};
    std::optional<DebtStrategy> saved;
    if (const auto &plan = store.savedStrategy())
        saved = plan->strategy.value;
    // The loaded flag goes along because an empty debt list alone can't tell a household without
    // debts from one whose debts haven't arrived.
    return status::debtStatus(store.hasLoadedDebts(), debts, comparison, saved);
}

} // namespace

shell::PageStoreDescriptor debtStoreDescriptor(const shell::ServiceDirectory &provided)
{
    shell::PageStoreDescriptor d;
    d.name = QStringLiteral("debt");
    d.creationOrder = 8;
    d.warmUpOrder = 12;
    d.recoveryOrder = 6;
    // Captures the directory's address, not a copy, and looks the household access up only when a
    // store is created.
    d.create = [provided = &provided](backend::BackendSession *) {
        return std::make_unique<DebtStore>(DebtStore::Dependencies{nullptr, household::HouseholdWrites(provided->get<household::HouseholdAccess>())});
    };
    d.start = [](QObject &store, backend::BackendSession *backend) {
        if (auto *debt = qobject_cast<DebtStore *>(&store))
            debt->start(backend::callsOf(backend));
    };
    d.recoverAfterReconnect = [](QObject &store) {
        auto *debt = qobject_cast<DebtStore *>(&store);
        if (debt && debt->errorMessage())
            debt->reload();
    };
    d.statusSection = navigation::AuthenticatedSection::Debt;
    d.status = [](QObject &store, backend::BackendSession *) -> std::optional<navigation::RailStatus> {
        auto *debt = qobject_cast<DebtStore *>(&store);
        return debt ? statusOf(*debt) : std::nullopt;
    };
    return d;
}

} // namespace fenlark::debt
