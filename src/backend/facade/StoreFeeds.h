#pragma once

#include "backend/facade/BackendCalls.h"
#include "platform/reactive/CancellableBag.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace fenlark::backend {

// What every store repeats around its feeds: the backend it reads, held weakly; the feeds it
// keeps open; a generation that retires whatever feeds it has moved on from still deliver; and
// the text a failed load shows. A store holds one as a member. Main thread only.
class StoreFeeds
{
public:
    explicit StoreFeeds(BackendCalls *backend = nullptr)
        : m_backend(backend)
    {
    }

    BackendCalls *backend() const { return m_backend.data(); }
    // Binds another backend; the open feeds stay until `reset`.
    void setBackend(BackendCalls *backend) { m_backend = backend; }

    std::uint64_t generation() const { return m_generation; }
    bool isCurrent(std::uint64_t generation) const { return generation == m_generation; }
    // True while a kept feed is open; a failed one keeps its handle until `reset`.
    bool isOpen() const { return !m_feeds.isEmpty(); }
    // Closes the kept feeds; the generation stays.
    void close() { m_feeds.cancel(); }
    // A new generation without closing anything; returns it.
    std::uint64_t advance() { return ++m_generation; }
    // Closes the kept feeds and starts a new generation; returns it.
    std::uint64_t reset()
    {
        close();
        return advance();
    }

    // Subscribes `values`: each value goes to `onValue(owner, value)` and the end to
    // `onEnd(owner, completion)` (functions, or member functions of the owner), only while the
    // owner lives and the generation is still the one the feed was opened in. The returned
    // handle ends the feed.
    template<class Owner, class T, class E, class OnValue, class OnEnd>
    rx::Cancellable watch(Owner &owner, rx::Publisher<T, E> values, OnValue onValue, OnEnd onEnd) const
    {
        QPointer<Owner> self(&owner);
        const StoreFeeds *feeds = this;
        const std::uint64_t generation = m_generation;
        // `feeds` lives in the owner, so it is there whenever the owner is.
        return values.subscribe(
            [self, feeds, generation, onValue = std::move(onValue)](T value) {
                if (self && feeds->isCurrent(generation))
                    std::invoke(onValue, *self, std::move(value));
            },
            [self, feeds, generation, onEnd = std::move(onEnd)](rx::Completion<E> completion) {
                if (self && feeds->isCurrent(generation))
                    std::invoke(onEnd, *self, completion);
            });
    }
    // The same for a typed call's stream: the decoded values are watched as they are and become
    // a T only for a current owner, so no typed stream is built for T.
    template<class Owner, class T, class E, class OnValue, class OnEnd>
    rx::Cancellable watch(Owner &owner, DecodedStream<T, E> values, OnValue onValue, OnEnd onEnd) const
    {
        QPointer<Owner> self(&owner);
        const StoreFeeds *feeds = this;
        const std::uint64_t generation = m_generation;
        return values.decoded().subscribe(
            [self, feeds, generation, onValue = std::move(onValue)](records::AnyValue value) {
                if (self && feeds->isCurrent(generation))
                    std::invoke(onValue, *self, DecodedStream<T, E>::take(value));
            },
            [self, feeds, generation, onEnd = std::move(onEnd)](rx::Completion<E> completion) {
                if (self && feeds->isCurrent(generation))
                    std::invoke(onEnd, *self, completion);
            });
    }
    // The same, kept open until `reset`.
    template<class Owner, class T, class E, class OnValue, class OnEnd>
    void keep(Owner &owner, rx::Publisher<T, E> values, OnValue onValue, OnEnd onEnd)
    {
        keep(watch(owner, std::move(values), std::move(onValue), std::move(onEnd)));
    }
    template<class Owner, class T, class E, class OnValue, class OnEnd>
    void keep(Owner &owner, DecodedStream<T, E> values, OnValue onValue, OnEnd onEnd)
    {
        keep(watch(owner, std::move(values), std::move(onValue), std::move(onEnd)));
    }
    void keep(rx::Cancellable feed) { m_feeds.add(std::move(feed)); }

    // For an end that needs no handling.
    static constexpr auto ignoreEnd = [](auto &, const auto &) {};

    // The error's own description, else `fallback` when it has none.
    static std::string failureText(const realtime::ClientError &error, std::string_view fallback);
    // The description of a failed one-shot query.
    static std::string failureText(const OneShotFailure &failure);

private:
    QPointer<BackendCalls> m_backend;
    rx::CancellableBag m_feeds;
    std::uint64_t m_generation = 0;
};

} // namespace fenlark::backend
