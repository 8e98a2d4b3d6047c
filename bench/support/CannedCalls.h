#pragma once

#include "backend/facade/BackendCalls.h"
#include "backend/records/RecordType.h"
#include "platform/reactive/Factories.h"

#include <map>
#include <string>
#include <vector>

namespace fenlark::bench {

// A page bench's backend: every live query is answered at once from canned JSON by name, decoded
// by the query's own record type (a name with no answer, or one that does not decode, stays
// silent); calls and one-shot reads never answer.
class CannedCalls : public backend::BackendCalls
{
public:
    std::map<std::string, std::string> answers;

    bool isConnected() const override { return true; }
    rx::Publisher<bool> waitUntilConnected() override { return rx::just(true); }
    void scheduleSubscriptionRetry(const std::string &, std::function<void()>) override {}

protected:
    rx::Publisher<records::AnyValue, realtime::ClientError> liveValues(std::string name, backend::BackendArgs,
                                                                       const records::RecordType &type) override
    {
        const auto found = answers.find(name);
        std::string error;
        records::AnyValue value = found == answers.end() ? nullptr : type.decode(found->second, false, error);
        // A live query stays open: the value, and no end.
        return rx::Publisher<records::AnyValue, realtime::ClientError>([value](rx::Subscriber<records::AnyValue, realtime::ClientError> down) {
            if (value)
                down.send(value);
            return rx::Cancellable();
        });
    }
    rx::Publisher<records::AnyValue, realtime::ClientError> cachedLiveValues(std::string name, backend::BackendArgs args, std::string,
                                                                             const records::RecordType &type) override
    {
        return liveValues(std::move(name), std::move(args), type);
    }
    rx::Publisher<records::AnyValue, backend::OneShotFailure> firstValue(std::string, backend::BackendArgs, const records::RecordType &,
                                                                         bool) override
    {
        return rx::never<records::AnyValue, backend::OneShotFailure>();
    }
    rx::Publisher<records::AnyValue, realtime::ClientError> call(Call, std::string, backend::BackendArgs,
                                                                 const records::RecordType &) override
    {
        return rx::never<records::AnyValue, realtime::ClientError>();
    }
    rx::Publisher<std::string, realtime::ClientError> callText(Call, std::string, backend::BackendArgs) override
    {
        return rx::never<std::string, realtime::ClientError>();
    }
};

// The live queries held open, for the bench to send them values as the client's thread would
// hand them over: already decoded.
class PushedCalls : public CannedCalls
{
public:
    // Moved into the last listener, so a store that is the only holder moves it out as it would
    // a value from the client.
    void push(const std::string &name, records::AnyValue value)
    {
        const auto found = subscribers.find(name);
        if (found == subscribers.end() || found->second.empty())
            return;
        for (std::size_t i = 0; i + 1 < found->second.size(); ++i)
            found->second[i].send(value);
        found->second.back().send(std::move(value));
    }

    std::map<std::string, std::vector<rx::Subscriber<records::AnyValue, realtime::ClientError>>> subscribers;

protected:
    rx::Publisher<records::AnyValue, realtime::ClientError> liveValues(std::string name, backend::BackendArgs,
                                                                       const records::RecordType &) override
    {
        return rx::Publisher<records::AnyValue, realtime::ClientError>([this, name](rx::Subscriber<records::AnyValue, realtime::ClientError> down) {
            subscribers[name].push_back(down);
            return rx::Cancellable();
        });
    }
};

inline records::AnyValue decoded(const records::RecordType &type, const std::string &json)
{
    std::string error;
    return type.decode(json, false, error);
}

} // namespace fenlark::bench
