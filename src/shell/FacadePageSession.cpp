/*
 * Answers a page's reads straight from the facade and passes the facade's change signals on as its
 * own. It stores no copy of the data, so a read after a signal sees the facade's present state.
 * With a null or destroyed facade the state reads give false and the lists are empty.
 */
#include "shell/FacadePageSession.h"

#include "backend/facade/BackendSession.h"

namespace fenlark::shell {

FacadePageSession::FacadePageSession(backend::BackendSession *facade, QObject *parent)
    : PageSession(parent)
    , m_facade(facade)
{
    if (!facade)
        return;
    connect(facade, &backend::BackendSession::connectionStateChanged, this, &PageSession::connectionChanged);
    connect(facade, &backend::BackendSession::isBootstrappingChanged, this, &PageSession::bootstrappingChanged);
    connect(facade, &backend::AppDataSets::categoriesChanged, this, &PageSession::categoriesChanged);
    // Groups share the signal of the categories, so a listener to categoriesChanged has to read
    // both lists again.
    connect(facade, &backend::AppDataSets::categoryGroupsChanged, this, &PageSession::categoriesChanged);
    connect(facade, &backend::AppDataSets::accountsChanged, this, &PageSession::accountsChanged);
}

backend::BackendCalls *FacadePageSession::calls() const
{
    return backend::callsOf(m_facade.data());
}

bool FacadePageSession::isConnected() const
{
    return m_facade && m_facade->isConnected();
}

bool FacadePageSession::isBootstrapping() const
{
    return m_facade && m_facade->isBootstrapping();
}

const std::vector<records::BudgetCategory> &FacadePageSession::categories() const
{
    // The result is a reference, so the fallback is a member; a reference to a local empty list
    // would dangle.
    return m_facade ? m_facade->categories() : m_noCategories;
}

const std::vector<records::BudgetCategoryGroup> &FacadePageSession::categoryGroups() const
{
    return m_facade ? m_facade->categoryGroups() : m_noGroups;
}

const std::vector<records::BudgetAccount> &FacadePageSession::accounts() const
{
    return m_facade ? m_facade->accounts() : m_noAccounts;
}

} // namespace fenlark::shell
