/*
 * Declares a page session that borrows its facade and can stand in for it with empty data.
 */
#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetCategoryGroup.h"
#include "shell/PageSession.h"

#include <QPointer>

namespace fenlark::backend {
class BackendSession;
}

namespace fenlark::shell {

// The page session over the facade, following its signals.
class FacadePageSession final : public PageSession
{
public:
    // A null facade is allowed and leaves a session that is never connected.
    explicit FacadePageSession(backend::BackendSession *facade, QObject *parent = nullptr);

    backend::BackendCalls *calls() const override;
    bool isConnected() const override;
    bool isBootstrapping() const override;
    const std::vector<records::BudgetCategory> &categories() const override;
    const std::vector<records::BudgetCategoryGroup> &categoryGroups() const override;
    const std::vector<records::BudgetAccount> &accounts() const override;

private:
    // Not owned. QPointer turns null by itself when the facade is destroyed, so each use has to
    // test it first.
    QPointer<backend::BackendSession> m_facade;
    // These three lists stay empty; they give the getters something to refer to that lives as long
    // as the session.
    std::vector<records::BudgetCategory> m_noCategories;
    std::vector<records::BudgetCategoryGroup> m_noGroups;
    std::vector<records::BudgetAccount> m_noAccounts;
};

} // namespace fenlark::shell
