/*
 * Opens a fixed set of subscriptions for one member and records what each delivers. The
 * constructor subscribes them all at once; each callback overwrites the value at its query's index
 * and raises a shared counter. A test waits with allArrived(), then reads values by index or
 * watches delivered() grow as data changes.
 */
#pragma once

#include "LoopbackMember.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace fenlark::localbackend::fixture {

// Twenty live queries of a member of the demo household, as the running app keeps them: pages
// of the feed, the lists every page reads, the dashboards of the month. Each keeps its newest value.
class LiveQueries
{
public:
    struct Query {
        std::string name;
        // The arguments as JSON text, passed to the subscription as they stand.
        std::string args;
    };

    // Six feed pages, nine queries without arguments and five with their own make the twenty. The
    // pages differ only in size, so one changed transaction can touch several of them at once.
    static std::vector<Query> appSet()
    {
        std::vector<Query> set;
        for (int size : {5, 10, 20, 25, 50, 100})
            set.push_back({"transactions:getTransactions", R"({"paginationOpts":{"numItems":)" + std::to_string(size) + R"(,"cursor":null}})"});
        for (const char *name : {"categories:getCategories", "categories:getCategoryGroups", "accounts:getAccounts", "tags:getTags",
                                 "users:getCurrentProfile", "review:getReviewCounts", "debts:getDebts", "savingsGoals:getSavingsGoals",
                                 "insights:getDashboardInsights"})
            set.push_back({name, "{}"});
        set.push_back({"transactions:getTransactionSummary", R"({"month":"2025-03"})"});
        set.push_back({"budgets:getBudgetsForMonth", R"({"month":"2025-03"})"});
        set.push_back({"netWorthHistory:getNetWorthHistory", R"({"range":"ALL","asOf":"2025-03-15"})"});
        set.push_back({"analytics:getAnalyticsDashboard", R"({"month":"2025-03"})"});
        set.push_back({"review:getReviewQueue", R"({"status":"pending","paginationOpts":{"numItems":25,"cursor":null}})"});
        return set;
    }

    // m_values is sized from m_queries, which works because m_queries is declared, and so
    // initialised, first. The callbacks capture `this` and an index, so the object must stay where
    // it is; its QObject member already rules out copying and moving.
    explicit LiveQueries(LoopbackMember &member)
        : m_queries(appSet())
        , m_values(m_queries.size())
    {
        // Keeps the answer as raw JSON text instead of parsing it, so values can be compared as
        // strings.
        const auto decode = [](std::string_view json) -> Expected<QString, std::string> {
            return QString::fromUtf8(json.data(), qsizetype(json.size()));
        };
        for (std::size_t i = 0; i < m_queries.size(); ++i)
            m_subscriptions.push_back(member.client->subscribe<QString>(
                m_queries[i].name, m_queries[i].args, decode, &m_context, [this, i](Expected<QString, realtime::ClientError> v) {
                    // An error is stored as text too, which makes a null string mean only that
                    // nothing has come yet.
                    m_values[i] = v ? *v : QStringLiteral("error: ") + QString::fromStdString(v.error().message);
                    ++m_delivered;
                }));
    }

    // True once each query has delivered something, errors included, so a test that needs good
    // data must still look at the values.
    bool allArrived() const
    {
        return LoopbackMember::wait([&] {
            for (const auto &v : m_values)
                if (v.isNull())
                    return false;
            return true;
        });
    }

    std::size_t size() const { return m_queries.size(); }
    const Query &query(std::size_t i) const { return m_queries[i]; }
    const QString &value(std::size_t i) const { return m_values[i]; }
    // Counts callbacks, not queries: repeated deliveries and errors add to it, so it can pass
    // twenty.
    int delivered() const { return m_delivered; }

private:
    std::vector<Query> m_queries;
    std::vector<QString> m_values;
    QObject m_context;
    // Declared after the values and the context, so it is destroyed before them and the
    // subscriptions go while what their callbacks write to still exists.
    std::vector<realtime::RealtimeClient::Subscription> m_subscriptions;
    int m_delivered = 0;
};

} // namespace fenlark::localbackend::fixture
