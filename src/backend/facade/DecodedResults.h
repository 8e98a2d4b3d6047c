#pragma once

#include "backend/records/RecordType.h"
#include "platform/reactive/Publisher.h"
#include "platform/realtime/ClientError.h"

#include <functional>
#include <string>
#include <utility>

namespace fenlark::backend {

// Decodes each JSON text as `type` on the thread it arrives on. A text that does not decode
// ends the stream with an internal error carrying the decoder's message, and ends the upstream.
rx::Publisher<records::AnyValue, realtime::ClientError> decodeResults(rx::Publisher<std::string, realtime::ClientError> texts,
                                                                      const records::RecordType &type);

// The values of a stream of decoded values, as the T they hold.
template<class T, class E>
rx::Publisher<T, E> typedValues(rx::Publisher<records::AnyValue, E> values)
{
    const records::RecordType *type = &records::recordType<T>();
    return rx::Publisher<T, E>([values = std::move(values), type](rx::Subscriber<T, E> down) {
        return values.subscribe([down, type](records::AnyValue value) { down.send(records::takeValue<T>(value, *type)); },
                                [down](rx::Completion<E> completion) { down.send(std::move(completion)); });
    });
}

// What the typed calls return: a stream of decoded values that becomes a stream of T only where
// one is needed. A store that keeps it (StoreFeeds) or maps it reads the decoded values
// directly, so most files never build the typed stream machinery for each record type they ask
// for. Converts to rx::Publisher<T, E> and offers the operators callers chain onto a call.
template<class T, class E>
class DecodedStream
{
public:
    using Value = T;
    using Error = E;

    explicit DecodedStream(rx::Publisher<records::AnyValue, E> values)
        : m_values(std::move(values))
    {
    }

    const rx::Publisher<records::AnyValue, E> &decoded() const { return m_values; }
    // The T a decoded value holds: moved out when no one else holds it, copied otherwise.
    static T take(const records::AnyValue &value) { return records::takeValue<T>(value, records::recordType<T>()); }

    rx::Publisher<T, E> publisher() const { return typedValues<T>(m_values); }
    operator rx::Publisher<T, E>() const { return publisher(); }

    rx::Cancellable subscribe(std::function<void(T)> onValue, std::function<void(rx::Completion<E>)> onCompletion = {}) const
    {
        std::function<void(records::AnyValue)> onDecoded;
        if (onValue)
            onDecoded = [onValue = std::move(onValue)](records::AnyValue value) { onValue(take(value)); };
        return m_values.subscribe(std::move(onDecoded), std::move(onCompletion));
    }

    template<class F>
    auto map(F transform) const
    {
        return m_values.map([transform = std::move(transform)](records::AnyValue value) mutable -> rx::detail::ResultOf<F, T> {
            return std::invoke(transform, take(value));
        });
    }
    template<class F>
    auto compactMap(F transform) const
    {
        return m_values.compactMap([transform = std::move(transform)](records::AnyValue value) mutable -> rx::detail::ResultOf<F, T> {
            return std::invoke(transform, take(value));
        });
    }
    template<class F>
    auto mapError(F transform) const
    {
        return DecodedStream<T, rx::detail::ResultOf<F, const E &>>(m_values.mapError(std::move(transform)));
    }
    DecodedStream first() const { return DecodedStream(m_values.first()); }

    template<class F>
    rx::Publisher<T, E> filter(F predicate) const
    {
        return publisher().filter(std::move(predicate));
    }
    rx::Publisher<T, E> removeDuplicates() const { return publisher().removeDuplicates(); }
    rx::Publisher<T, E> handleEvents(rx::EventHooks<T, E> hooks) const { return publisher().handleEvents(std::move(hooks)); }
    rx::Publisher<T, E> receiveOnMain() const { return publisher().receiveOnMain(); }
    rx::Publisher<T, E> append(rx::Publisher<T, E> next) const { return publisher().append(std::move(next)); }

private:
    rx::Publisher<records::AnyValue, E> m_values;
};

template<class T>
rx::Publisher<T, realtime::ClientError> decodeResults(rx::Publisher<std::string, realtime::ClientError> texts)
{
    return typedValues<T>(decodeResults(std::move(texts), records::recordType<T>()));
}

} // namespace fenlark::backend
