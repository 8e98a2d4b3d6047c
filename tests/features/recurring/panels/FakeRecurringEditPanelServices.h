#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "features/recurring/panels/page/RecurringEditPanelServices.h"
#include "platform/reactive/Factories.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace fenlark::recurring::testing {

// Rent as the edit panel's tests open it: a monthly bill of 1,200 on the 1st, running.
inline records::RecurringSeriesItem rentSeries()
{
    records::RecurringSeriesItem s;
    s.id = "s1";
    s.displayName = "Rent";
    s.direction = "outflow";
    s.kind = "bill";
    s.cadence = "monthly";
    s.cadenceLabel = "Monthly";
    s.expectedAmount = 1200;
    s.expectedDayOfMonth = 1;
    s.status = "confirmed";
    return s;
}

inline records::RecurringHistoryItem historyItem(const char *id, const char *date, double amount, const char *merchant = "Oak Properties")
{
    records::RecurringHistoryItem item;
    item.id = id;
    item.date = date;
    item.amount = amount;
    item.description = "ACH OAK PROPERTIES";
    if (merchant)
        item.merchantName = records::Text(merchant);
    item.account = {"a1", "Everyday Checking", "1234"};
    item.category = {"c1", "Rent", records::Text("#0EA5E9"), std::nullopt};
    return item;
}

// The panel's calls in memory: each is recorded as a line and its reply waits until the test
// gives it.
class FakeRecurringEditPanelServices : public RecurringEditPanelServices
{
public:
    // A deque: a reply may ask for the next call while it runs, which must not move it.
    template <typename T, typename E>
    using Replies = std::deque<rx::Promise<T, E>>;

    rx::Publisher<std::vector<records::RecurringHistoryItem>, OneShotFailure> seriesHistory(const std::string &seriesId) override
    {
        return pending("history " + seriesId, histories);
    }
    rx::Publisher<std::string, ClientError> updateSeries(const backend::BackendArgs &arguments) override
    {
        return pending("update " + arguments.toJson(), writes);
    }
    rx::Publisher<std::string, ClientError> setSeriesLifecycle(const std::string &seriesId, const std::string &lifecycle) override
    {
        return pending("lifecycle " + seriesId + " " + lifecycle, writes);
    }

    // The calls made since the last look, and forgetting them.
    std::vector<std::string> takeCalls() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    Replies<std::vector<records::RecurringHistoryItem>, OneShotFailure> histories;
    Replies<std::string, ClientError> writes;

private:
    template <typename T, typename E>
    rx::Publisher<T, E> pending(std::string line, Replies<T, E> &replies)
    {
        calls.push_back(std::move(line));
        return rx::future<T, E>([&replies](rx::Promise<T, E> promise) { replies.push_back(std::move(promise)); });
    }
};

} // namespace fenlark::recurring::testing
