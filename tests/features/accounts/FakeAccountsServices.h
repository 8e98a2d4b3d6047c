/*
 * Serves the accounts page from public fields and holds each write open, so a test can look at the
 * page while a write is still running. Every write goes through `hold`, which logs it in `writes`
 * and queues its callback in `waiting`; `finish` then answers the oldest one. Page state such as
 * the range and the pending account is really changed by the page's calls, so later reads see it.
 * A finished write doesn't touch `accountList`; the test makes that change itself.
 */
#pragma once

#include "features/accounts/page/AccountsPageServices.h"

#include <QStringList>

namespace fenlark::accounts::testing {

// The page's world in memory: what the page read and asked for, and the writes' answers held
// until a test lets them finish.
class FakeAccountsServices : public AccountsPageServices
{
public:
    QUrl detailScreen{QStringLiteral("qrc:/detail/Screen.qml")};
    std::vector<records::BudgetAccount> accountList;
    bool bootstrapping = false;
    std::map<std::string, records::AccountTrustState> trustStates;
    records::NetWorthHistory history = records::NetWorthHistory::empty();
    QString range = QStringLiteral("3M");
    std::vector<bankconnections::BankConnection> links;
    std::vector<investments::InvestmentAccountQuestion> questionList;
    std::map<QString, QImage> logos;
    bool readOnly = false;
    std::optional<QString> pending;

    QStringList openedLinks;
    int addAccountCount = 0;
    QStringList writes; // "delete:id", "stop:id", "disconnect:item", "answer:id:1", "reconnect:item"
    // Oldest first, and shorter than `writes` once something has finished: after three writes and
    // one `finish`, `writes` has 3 entries and this has 2, the first belonging to the second
    // write.
    std::vector<Done> waiting;
    std::string countWatched;
    // Stays empty until the page asks for a count, so a test may call it only after
    // `watchTransactionCount`.
    std::function<void(std::optional<double>)> countValues;

    const std::vector<records::BudgetAccount> &accounts() const override { return accountList; }
    bool isBootstrapping() const override { return bootstrapping; }
    const std::map<std::string, records::AccountTrustState> &trust() const override { return trustStates; }
    const records::NetWorthHistory &netWorthHistory() const override { return history; }
    QString netWorthRange() const override { return range; }
    // Stored in the field that `netWorthRange` reads, so the choice holds for the next read.
    // `history` isn't changed to match.
    void setNetWorthRange(const QString &r) override { range = r; }
    const std::vector<bankconnections::BankConnection> &connections() const override { return links; }
    const std::vector<investments::InvestmentAccountQuestion> &questions() const override { return questionList; }
    QImage institutionLogo(const QString &institution) const override
    {
        const auto found = logos.find(institution);
        // An unknown institution gives a null image and not an error.
        return found == logos.end() ? QImage() : found->second;
    }
    bool isReadOnly() const override { return readOnly; }
    std::optional<QString> pendingAccountId() const override { return pending; }
    // Afterwards `pendingAccountId` gives nullopt, so the page finds a pending account only until
    // it clears it.
    void clearPendingAccount() override { pending.reset(); }
    void openLink(const QString &path) override { openedLinks << path; }
    void presentAddAccount() override { ++addAccountCount; }
    QUrl accountDetailScreen() const override { return detailScreen; }
    void deleteAccountAndHistory(const std::string &id, Done done) override { hold("delete:" + id, std::move(done)); }
    void stopSyncing(const std::string &id, Done done) override { hold("stop:" + id, std::move(done)); }
    void disconnectConnection(const std::string &item, Done done) override { hold("disconnect:" + item, std::move(done)); }
    void answerQuestion(const std::string &id, bool yes, Done done) override
    {
        hold("answer:" + id + (yes ? ":1" : ":0"), std::move(done));
    }
    void reconnect(const std::string &item, Done done) override { hold("reconnect:" + item, std::move(done)); }
    // Holds one watch at a time: a second call replaces both the id and the callback, and the
    // first callback is no longer reachable from here. No value is sent until the test calls
    // `countValues`.
    void watchTransactionCount(const std::string &id, std::function<void(std::optional<double>)> onValue) override
    {
        countWatched = id;
        countValues = std::move(onValue);
    }

    // Ends the oldest held write.
    void finish(std::optional<QString> failure = std::nullopt)
    {
        // The callback is moved out and its slot erased before it runs, because it may start
        // another write, and that would append to `waiting` in the middle of the call. At least
        // one write must be held, since `front` on an empty vector is undefined.
        Done done = std::move(waiting.front());
        waiting.erase(waiting.begin());
        done(std::move(failure));
    }

private:
    // The shared path for every write. It never runs `done`, so no write finishes before `finish`
    // is called.
    void hold(const std::string &write, Done done)
    {
        writes << QString::fromStdString(write);
        waiting.push_back(std::move(done));
    }
};

} // namespace fenlark::accounts::testing
