/*
 * Answers the detail screen's reads from public fields and logs its requests as short text lines
 * in one shared list, so a test can check their order across presenting, paging, value binding and
 * writes. A test fills the fields, drives the screen and then compares what `takeCalls` returns.
 * Writes finish inside the call itself, with the outcome taken from `writeFailure`, which
 * therefore has to be set beforehand. Changing a field notifies nobody; it is seen at the next
 * read.
 */
#pragma once

#include "features/accounts/detail/page/AccountDetailServices.h"
#include "shell/RouteKind.h"

#include <QDateTime>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fenlark::accounts::detail::testing {

// The detail screen's world in memory: what it reads is set directly, what it asks for is
// recorded, and its writes answer from `writeFailure` at once.
class FakeAccountDetailServices : public AccountDetailServices
{
public:
    // Registers the route kind up front, because `editTransactionRoute` is const and can only use
    // an id that already exists.
    FakeAccountDetailServices()
    {
        shell::RouteKind editor;
        editor.name = QStringLiteral("editTransaction");
        editor.idPrefix = QStringLiteral("transaction:");
        editor.identity = shell::RouteIdentity::Record;
        editTransaction = kinds.add(std::move(editor));
    }

    const std::vector<records::BudgetAccount> &accounts() const override { return accountList; }
    const std::map<std::string, records::AccountTrustState> &trust() const override { return trustStates; }
    const std::vector<records::BudgetCategory> &categories() const override { return categoryList; }
    bool isOffline() const override { return offline; }
    std::optional<bool> checksAutomatically() const override { return automaticChecks; }
    const std::set<std::string> &openQuestionIds() const override { return openQuestions; }
    bool isReadOnly() const override { return readOnly; }
    std::string todayKey() const override { return today; }
    // Noon of `today`.
    std::chrono::system_clock::time_point now() const override
    {
        // Read as local time, so "2026-03-15" becomes 12:00 that day in the machine's zone. Noon
        // leaves half a day on either side before the local date would change. `today` must stay
        // in ISO form for the parse to work.
        const QDateTime noon(QDate::fromString(QString::fromStdString(today), Qt::ISODate), QTime(12, 0));
        return std::chrono::system_clock::time_point(std::chrono::milliseconds(noon.toMSecsSinceEpoch()));
    }

    void present(const std::string &accountId) override { calls.push_back("present " + accountId); }
    void dismiss(const std::string &accountId) override { calls.push_back("dismiss " + accountId); }
    void setTrendRange(const QString &range, const std::string &accountId) override
    {
        calls.push_back("range " + range.toStdString() + " " + accountId);
    }
    // Without a visible transaction the entry ends in "footer": account "a" gives "more a footer",
    // and with "t9" visible it gives "more a t9".
    void loadMoreTransactions(const std::string &accountId, const std::optional<std::string> &visible) override
    {
        calls.push_back("more " + accountId + " " + visible.value_or("footer"));
    }

    void bindValues(const std::string &accountId) override { calls.push_back("bind " + accountId); }
    void stopValues() override { calls.push_back("stop"); }
    std::optional<records::AccountValueEntry> latestValue() const override { return latest; }
    // Derived from `latest`, so the two answers can't disagree.
    bool hasValues() const override { return latest.has_value(); }
    AccountValuesStore *valuesStore() const override { return store; }
    backend::BackendCalls *backendCalls() const override { return facadeCalls; }

    // Always gives a route, built from the transaction's id alone. Neither `readOnly` nor the
    // account list is consulted.
    std::optional<shell::SlideOverRoute> editTransactionRoute(const records::BudgetTransaction &transaction) const override
    {
        return shell::SlideOverRoute::withRecord(editTransaction, QString::fromStdString(transaction.id.str()), {});
    }

    // The call is logged before `done` runs, so a callback that looks at `calls` already finds it.
    // `done` runs before this method returns, so the caller must be ready for its answer by then.
    // An unset `writeFailure` passes nullopt, meaning no failure.
    void stopSyncing(const std::string &accountId, Done done) override
    {
        calls.push_back("stopSyncing " + accountId);
        done(writeFailure);
    }
    // Answers at once from `writeFailure`, as `stopSyncing` does, and leaves `accountList` as it
    // was; a test that wants the account gone removes it itself.
    void deleteAccountAndHistory(const std::string &accountId, Done done) override
    {
        calls.push_back("delete " + accountId);
        done(writeFailure);
    }

    // The calls made since the last look, and forgetting them.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<records::BudgetAccount> accountList;
    std::map<std::string, records::AccountTrustState> trustStates;
    std::vector<records::BudgetCategory> categoryList;
    bool offline = false;
    std::optional<bool> automaticChecks;
    std::set<std::string> openQuestions;
    bool readOnly = false;
    // Feeds both `todayKey` and `now`, so changing it moves the two together.
    std::string today = "2026-03-15";
    std::optional<records::AccountValueEntry> latest;
    // Not owned: a test that sets this or `facadeCalls` keeps the object alive for as long as the
    // screen may use it.
    AccountValuesStore *store = nullptr;
    backend::BackendCalls *facadeCalls = nullptr;
    std::optional<QString> writeFailure;
    // One list for all kinds of call, in the order made. `takeCalls` empties it, so each look sees
    // only what came since the one before.
    std::vector<std::string> calls;
    shell::RouteKinds kinds;
    // Filled in by the constructor from `kinds`, and valid only together with that registry.
    shell::RouteKindId editTransaction;
};

} // namespace fenlark::accounts::detail::testing
