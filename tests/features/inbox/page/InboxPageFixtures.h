/*
 * Supplies in-memory inputs for the inbox page's tests, so that a test decides what the page sees
 * and when it hears of it. The services fake is passive: a test writes its public fields and then
 * tells the page through servicesChanged(). The recurring list announces its own changes, because
 * its setters store the value and emit the matching signal. Calls the page makes outward are kept
 * as counters, paths or flags for the test to read back. The free functions build records with
 * just the fields the tests depend on.
 */
#pragma once

#include "../../../backend/TransactionRows.h"

#include "features/inbox/page/InboxPageServices.h"
#include "features/recurring/exports/RecurringSeriesList.h"

#include <optional>
#include <string>
#include <vector>

// The inbox page's services and the household's recurring series, faked, and the rows the page
// reads.
namespace fenlark::inbox::testing {

// The getters return the fields themselves, several by reference, so a changed field is visible at
// the page's next read without a setter.
class FakeInboxPageServices : public InboxPageServices
{
public:
    const std::optional<records::ReviewCounts> &reviewCounts() const override { return counts; }
    const std::vector<records::AccountIssue> &accountIssues() const override { return issues; }
    const std::vector<records::BudgetTransaction> &recentTransactions() const override { return recent; }
    const std::vector<records::BudgetTransaction> &historyRows() const override { return history; }
    int reviewRuleCount() const override { return rules; }
    bool isConnected() const override { return connected; }
    std::optional<QString> organizationId() const override { return organization; }
    std::optional<QString> pendingReviewTab() const override { return tab; }
    // Empties the same field a test fills, so a test can tell from it whether the page has
    // consumed the link.
    void clearPendingReviewTab() override { tab.reset(); }
    bool isShowingRules() const override { return showingRules; }
    void setShowingRules(bool showing) override { showingRules = showing; }
    void open(const QString &path) override { opened.push_back(path); }
    void showTransactions() override { ++transactionsShown; }
    // Counts the request and nothing more: the faked list keeps its rows and its error after a
    // reload.
    void reloadRecurring() override { ++recurringReloads; }
    bool isReadOnly() const override { return readOnly; }

    // No value means the counts have not arrived, which is different from counts of zero.
    std::optional<records::ReviewCounts> counts;
    std::vector<records::AccountIssue> issues;
    std::vector<records::BudgetTransaction> recent;
    std::vector<records::BudgetTransaction> history;
    int rules = 0;
    // Starts connected, so a test of a reconnect has to set false and then true, telling the page
    // after each step.
    bool connected = true;
    std::optional<QString> organization;
    std::optional<QString> tab;
    bool showingRules = false;
    std::vector<QString> opened;
    int transactionsShown = 0;
    int recurringReloads = 0;
    bool readOnly = false;
};

// Rows and error are independent: setting one leaves the other as it was, so a test can hold both
// at once.
class PageSeriesList : public recurring::RecurringSeriesList
{
public:
    const std::optional<std::vector<records::RecurringSeriesItem>> &series() const override { return list; }
    const std::optional<std::string> &loadErrorMessage() const override { return error; }
    void start() override { ++starts; }

    void setSeries(std::vector<records::RecurringSeriesItem> value)
    {
        // Stored before the signal, so a slot that reads series() gets the new rows.
        list = std::move(value);
        Q_EMIT seriesChanged();
    }
    void setError(std::optional<std::string> value)
    {
        error = std::move(value);
        Q_EMIT loadErrorMessageChanged();
    }

    std::optional<std::vector<records::RecurringSeriesItem>> list;
    std::optional<std::string> error;
    int starts = 0;
};

// The status is what the tests vary, since it decides whether a series is offered; the id doubles
// as the display name.
inline records::RecurringSeriesItem seriesWith(const std::string &id, const std::string &status)
{
    records::RecurringSeriesItem s;
    s.id = id;
    s.displayName = id;
    s.status = status;
    s.kind = "subscription";
    s.direction = "outflow";
    return s;
}

// Takes doubles so tests can pass fractions, not-a-number and huge values. The total is their
// plain sum: 12.9 and 3 give 15.9.
inline records::ReviewCounts reviewCounts(double pending, double transfers)
{
    records::ReviewCounts c;
    c.pending = pending;
    c.transferSuggestions = transfers;
    c.total = pending + transfers;
    return c;
}

// A transaction filed automatically by `source` in Dining.
inline records::BudgetTransaction autoFiled(const std::string &id, const std::string &date, double amount,
                                            const std::string &source = "explicit_rule")
{
    records::BudgetTransaction t = fenlark::testing::expenseRow(id, date, amount, "Coffee " + id);
    t.category.edit().id = "cat_dining";
    t.category.edit().name = "Dining";
    t.category.edit().type = "Expense";
    t.category.edit().color = records::Text("#F97316");
    t.category.edit().icon = records::Text("\u2615");
    // This decision marks the row as filed automatically, and its source becomes the reason shown:
    // explicit_rule reads "rule", an unknown one such as "mystery" reads "auto". Resetting it
    // takes the row out of the lane.
    t.categorizationDecision = records::TransactionCategorizationDecision{1, source, "automatic"};
    return t;
}

} // namespace fenlark::inbox::testing
