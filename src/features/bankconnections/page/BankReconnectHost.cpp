/*
 * Lends one reconnect modifier to the pages and keeps the asking page's callback until the attempt
 * is over. A request that passes the guards stores its callback and then sets the item id, which
 * starts the attempt. The modifier's attemptEnded comes back through end(), which answers the
 * stored callback.
 */
#include "features/bankconnections/page/BankReconnectHost.h"

#include "features/household/exports/HouseholdAccess.h"

#include <utility>

namespace fenlark::bankconnections {

BankReconnectHost::BankReconnectHost(Dependencies dependencies, QObject *parent)
    : BankReconnects(parent)
    , m_deps(dependencies)
    , m_modifier(std::make_unique<BankReconnectModifier>(BankReconnectModifier::Dependencies{m_deps.announcements, m_deps.sheets}))
{
    connect(m_modifier.get(), &BankReconnectModifier::attemptEnded, this, &BankReconnectHost::end);
    m_modifier->appear(m_deps.backend);
}

BankReconnectHost::~BankReconnectHost() = default;

void BankReconnectHost::setSheets(PlaidLinkSheets *sheets)
{
    m_deps.sheets = sheets;
    m_modifier->setSheets(sheets);
}

void BankReconnectHost::setAccess(household::HouseholdAccess *access)
{
    m_access = access;
}

void BankReconnectHost::reconnect(const QString &itemId, Done done)
{
    if (itemId.isEmpty() || m_modifier->state() == BankReconnectModifier::State::LinkOpen
        || !household::HouseholdAccess::allowsWrites(m_access)) {
        if (done)
            done(Outcome::NotRepaired);
        return;
    }
    // A newer request replaces one still waiting for its token; the older one is over.
    if (Done older = std::exchange(m_done, std::move(done)))
        older(Outcome::NotRepaired);
    // Set after the callback is stored. Asking again for the id still waiting for its token starts
    // nothing new: the running attempt answers the newer callback.
    m_modifier->setItemId(itemId);
}

void BankReconnectHost::end(bool repaired)
{
    // Emptied before the call, so a callback that asks for another reconnect doesn't have its new
    // callback wiped.
    if (Done done = std::exchange(m_done, nullptr))
        done(repaired ? Outcome::Repaired : Outcome::NotRepaired);
}

} // namespace fenlark::bankconnections
