#pragma once

// An account's values store on the facade over a fake client, fed lists as the backend would
// send them, and answering or refusing the writes it sends.
#include "../../backend/facade/FacadeHarness.h"

#include "backend/records/BudgetAccount.h"
#include "features/accounts/store/AccountValuesStore.h"

#include <string>
#include <vector>

namespace fenlark::accounts::testing {

struct AccountValuesFixture
{
    static constexpr const char *kList = "accountValues:listAccountValues";

    explicit AccountValuesFixture(const char *accountId = "acc")
    {
        h.facade->setConnectionState(records::BackendConnectionState::connected());
        store.bind(backend::callsOf(h.facade.get()), accountId);
    }

    // Newest first: "v<n>" on 2025-03-<n> down to "v1" on 2025-03-01.
    static std::vector<records::AccountValueEntry> valuesOf(const std::vector<double> &amounts, const char *source = "manual")
    {
        std::vector<records::AccountValueEntry> values;
        std::size_t n = amounts.size();
        for (const double amount : amounts) {
            const std::string day = (n < 10 ? "0" : "") + std::to_string(n);
            values.push_back({"v" + std::to_string(n), "2025-03-" + day, amount, source});
            --n;
        }
        return values;
    }

    void send(const std::vector<records::AccountValueEntry> &values) { h.send(kList, values); }
    void failList()
    {
        auto request = h.live(kList);
        ASSERT_TRUE(request);
        request->fail(realtime::ClientError::serverError("offline"));
        h.deliver();
    }
    // Answers the latest write of `name`, or refuses it with the backend's `text`.
    void answer(const std::string &name, const std::optional<std::string> &refusal = std::nullopt)
    {
        auto call = h.call(name);
        ASSERT_TRUE(call) << name;
        if (refusal)
            call->fail(realtime::ClientError::functionError("refused", "\"" + *refusal + "\""));
        else
            call->answer("null");
        h.deliver();
    }

    static records::BudgetAccount account(const char *type, const char *provider = nullptr, double balance = 0)
    {
        records::BudgetAccount a;
        a.id = "acc";
        a.name = "Lake House";
        a.type = records::Spelled<records::AccountType>::read(type);
        a.currentBalance = balance;
        if (provider)
            a.syncProvider = records::Text(provider);
        return a;
    }

    backend::testing::FacadeHarness h;
    fenlark::testing::FakeTimers timers;
    AccountValuesStore store{{timers}};
};

} // namespace fenlark::accounts::testing
