#pragma once

#include "backend/facade/DecodedResults.h"
#include "platform/reactive/Cancellable.h"
#include "platform/reactive/Publisher.h"

#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace fenlark::assistant {

// The one-off backend calls a store has in flight: each is kept until it ends, then its value
// or its failure goes to the handlers. Dropping the owner cancels them. Main thread only.
class StoreCalls
{
public:
    StoreCalls()
        : m_calls(std::make_shared<std::map<std::uint64_t, rx::Cancellable>>())
    {
    }
    StoreCalls(const StoreCalls &) = delete;
    StoreCalls &operator=(const StoreCalls &) = delete;

    template<class T, class E>
    void run(rx::Publisher<T, E> call, std::function<void(T)> onValue, std::function<void(const E &)> onFailure)
    {
        start(std::move(call), [onValue = std::move(onValue)](T value) {
            if (onValue)
                onValue(std::move(value));
        }, std::move(onFailure));
    }
    // A typed call's values stay decoded until the answer is handed over.
    template<class T, class E>
    void run(backend::DecodedStream<T, E> call, std::function<void(T)> onValue, std::function<void(const E &)> onFailure)
    {
        start(call.decoded(), [onValue = std::move(onValue)](records::AnyValue value) {
            if (onValue)
                onValue(backend::DecodedStream<T, E>::take(value));
        }, std::move(onFailure));
    }

    std::size_t size() const { return m_calls->size(); }

private:
    template<class V, class E, class Deliver>
    void start(rx::Publisher<V, E> call, Deliver deliver, std::function<void(const E &)> onFailure)
    {
        const std::uint64_t id = ++m_next;
        std::weak_ptr<std::map<std::uint64_t, rx::Cancellable>> calls = m_calls;
        auto finished = std::make_shared<bool>(false);
        auto value = std::make_shared<std::optional<V>>();
        auto token = call.subscribe([value](V v) { *value = std::move(v); },
                                    [calls, id, finished, value, deliver = std::move(deliver),
                                     onFailure = std::move(onFailure)](rx::Completion<E> completion) {
                                        *finished = true;
                                        // The token goes once this delivery is over, not from inside it.
                                        QTimer::singleShot(0, [calls, id] {
                                            if (auto held = calls.lock())
                                                held->erase(id);
                                        });
                                        if (completion.isFailure()) {
                                            if (onFailure)
                                                onFailure(completion.error());
                                        } else if (*value) {
                                            deliver(std::move(**value));
                                        } else if (onFailure) {
                                            // Finished without an answer.
                                            onFailure(E{});
                                        }
                                    });
        if (!*finished)
            m_calls->emplace(id, std::move(token));
    }

    std::uint64_t m_next = 0;
    std::shared_ptr<std::map<std::uint64_t, rx::Cancellable>> m_calls;
};

} // namespace fenlark::assistant
