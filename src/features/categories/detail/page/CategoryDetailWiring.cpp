/*
 * Adapts the backend facade, the household's questions and access, the clock and the transaction
 * panels to the one interface the category model reads. Reads go straight to the live objects, and
 * calls go through a CategoryCalls built for the occasion. Where a service is gone, reads fall
 * back to empty values and calls return a failing publisher, so the model needs no null checks of
 * its own. The factory at the end builds the adapter first, then the model over it, then ties
 * their lifetimes and connects the change signals.
 */
#include "features/categories/detail/page/CategoryDetailWiring.h"

#include "backend/facade/BackendSession.h"
#include "backend/records/PosixDateFormatter.h"
#include "features/categories/detail/page/CategoryDetailModel.h"
#include "features/categories/detail/page/CategoryDetailServices.h"
#include "features/household/exports/HouseholdAccess.h"
#include "features/household/exports/OpenQuestions.h"
#include "features/transactionforms/exports/TransactionPanels.h"
#include "platform/core/Clock.h"
#include "platform/reactive/Factories.h"

#include <QCoreApplication>
#include <QPointer>

#include <chrono>

namespace fenlark::categories::detail {

namespace {

// A QObject so that the model can own it as a child and so that it can make signal connections.
class CategoryDetailWiring : public QObject, public CategoryDetailServices
{
public:
    CategoryDetailWiring(backend::BackendSession *facade, household::questions::OpenQuestions *questions,
                         household::HouseholdAccess *access, const transactionforms::TransactionPanels *panels,
                         std::shared_ptr<const platform::Clock> clock)
        : m_clock(std::move(clock))
        , m_facade(facade)
        , m_questions(questions)
        , m_access(access)
        , m_panels(panels)
    {
    }

    // Tells `model` whenever what it reads changed.
    void watch(CategoryDetailModel *model)
    {
        // Connects the services present now; one that is null here is not connected later. The
        // model is the receiver, so Qt drops each connection when either the sender or the model
        // is destroyed.
        if (m_facade) {
            connect(m_facade, &backend::AppDataSets::categoriesChanged, model, &CategoryDetailModel::refresh);
            connect(m_facade, &backend::AppDataSets::categoryGroupsChanged, model, &CategoryDetailModel::refresh);
        }
        // The signals share one slot, so a refresh doesn't learn which source changed and has to
        // read again through this adapter.
        if (m_questions)
            connect(m_questions, &household::questions::OpenQuestions::openTransactionIdsChanged, model, &CategoryDetailModel::refresh);
        if (m_access)
            connect(m_access, &household::HouseholdAccess::changed, model, &CategoryDetailModel::refresh);
    }

    const std::vector<records::BudgetCategory> &categories() const override
    {
        // Returns a reference, so the fallback has to be a member: a temporary empty vector would
        // be destroyed before the caller could read it. The same holds for the two reads below.
        return m_facade ? m_facade->categories() : m_noCategories;
    }
    const std::vector<records::BudgetCategoryGroup> &categoryGroups() const override
    {
        return m_facade ? m_facade->categoryGroups() : m_noGroups;
    }
    const std::set<std::string> &openQuestionIds() const override
    {
        return m_questions ? m_questions->openTransactionIds() : m_noQuestions;
    }
    // Without an access object the household counts as writable here.
    bool isReadOnly() const override { return m_access && m_access->isReadOnly(); }
    // The clock is asked on every call, so a panel left open past midnight on the last day of a
    // month gets the new month at its next read.
    std::string currentMonth() const override { return records::monthKeyFormatter().format(m_clock->timePoint()); }
    std::string todayKey() const override { return records::dayKeyFormatter().format(m_clock->timePoint()); }

    rx::Publisher<std::vector<records::CategoryMonthlyTrend>, OneShotFailure> monthlyTrends(const std::string &categoryId) override
    {
        // The facade is held weakly and can vanish while a panel is open, so each call tests it
        // again before calls() dereferences it. The failure arrives through the publisher, the
        // same path as a backend error.
        if (!m_facade)
            return noFacade<std::vector<records::CategoryMonthlyTrend>, OneShotFailure>();
        return calls().categoryMonthlyTrends(categoryId);
    }
    rx::Publisher<std::optional<records::BudgetRolloverMonthlySummary>, OneShotFailure>
    rolloverSummary(const std::string &month, const std::string &categoryId) override
    {
        // An error, not an empty optional: a caller can tell a missing backend from a successful
        // answer that holds no summary.
        if (!m_facade)
            return noFacade<std::optional<records::BudgetRolloverMonthlySummary>, OneShotFailure>();
        return calls().rolloverMonthlySummary(month, categoryId);
    }
    rx::Publisher<records::CategoryTransactionsPage, OneShotFailure>
    transactionsPage(const std::string &categoryId, const std::optional<std::string> &cursor, int pageSize) override
    {
        if (!m_facade)
            return noFacade<records::CategoryTransactionsPage, OneShotFailure>();
        return calls().categoryTransactionsPage(categoryId, cursor, pageSize);
    }
    rx::Publisher<std::string, ClientError> setBudget(const std::string &categoryId, const std::string &month, double amount,
                                                      const std::optional<RolloverPolicy> &policy) override
    {
        if (!m_facade)
            return noFacade<std::string, ClientError>();
        return calls().setBudget(categoryId, month, amount, policy);
    }
    rx::Publisher<std::string, ClientError> updateCategory(const CategoryUpdate &update) override
    {
        if (!m_facade)
            return noFacade<std::string, ClientError>();
        return calls().updateCategory(update);
    }
    rx::Publisher<std::optional<CategoryDeletionImpact>, OneShotFailure> deletionImpact(const std::string &categoryId) override
    {
        // As with the rollover summary, a missing backend is a failure and stays distinct from an
        // answer without an impact.
        if (!m_facade)
            return noFacade<std::optional<CategoryDeletionImpact>, OneShotFailure>();
        return calls().deletionImpact(categoryId);
    }
    rx::Publisher<std::string, ClientError> deleteCategory(const std::string &categoryId) override
    {
        if (!m_facade)
            return noFacade<std::string, ClientError>();
        return calls().deleteCategory(categoryId);
    }
    std::optional<shell::SlideOverRoute> editRoute(const records::BudgetTransaction &transaction) const override
    {
        // No panels means no route, which is an ordinary result here and not an error.
        if (!m_panels)
            return std::nullopt;
        return m_panels->edit(transaction);
    }

private:
    // Requires a live facade, which every caller checks first. Built anew for each call, so it
    // takes the access object as it is at that moment. The result is a temporary that ends with
    // the caller's return statement, before anyone can subscribe to the publisher it gave.
    CategoryCalls calls() const { return CategoryCalls(*m_facade, household::HouseholdWrites(m_access.data())); }
    // Callers name both types because neither can be deduced without arguments. E is built from a
    // ClientError, which lets one helper serve the calls that fail with ClientError and those that
    // fail with OneShotFailure.
    template <typename T, typename E>
    static rx::Publisher<T, E> noFacade()
    {
        return rx::fail<T>(E(realtime::ClientError::internalError(QCoreApplication::translate("CategoryDetail", "No backend.").toStdString())));
    }

    std::shared_ptr<const platform::Clock> m_clock;
    // These QPointers turn null when their object is destroyed, which is what the checks in the
    // methods above rely on.
    QPointer<backend::BackendSession> m_facade;
    QPointer<household::questions::OpenQuestions> m_questions;
    QPointer<household::HouseholdAccess> m_access;
    // The registry's; it outlives every window and so every panel.
    const transactionforms::TransactionPanels *m_panels;
    // Stay empty for the adapter's whole life; they exist to be returned by reference when a
    // service is gone.
    const std::vector<records::BudgetCategory> m_noCategories;
    const std::vector<records::BudgetCategoryGroup> m_noGroups;
    const std::set<std::string> m_noQuestions;
};

} // namespace

CategoryDetailModel *makeCategoryDetailModel(backend::BackendSession *facade, household::questions::OpenQuestions *questions,
                                             household::HouseholdAccess *access, const transactionforms::TransactionPanels *panels,
                                             std::shared_ptr<const platform::Clock> clock, records::BudgetCategory category,
                                             QObject *parent)
{
    // Has no parent yet, because the model that will own it takes it by reference and so must be
    // built second.
    auto *wiring = new CategoryDetailWiring(facade, questions, access, panels, std::move(clock));
    auto *model = new CategoryDetailModel(*wiring, std::move(category), parent);
    // The model's child, so it goes after the model's own members, which may still read it.
    wiring->setParent(model);
    // Comes last, once the model is fully constructed, so no change signal can call refresh on a
    // half-built model.
    wiring->watch(model);
    return model;
}

} // namespace fenlark::categories::detail
