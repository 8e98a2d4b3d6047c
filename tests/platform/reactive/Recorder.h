/*
 * Provides the shared error type, a Recorder that stores what a subscription delivers, and short
 * helpers for building completions to send or compare.
 */
#pragma once

#include "platform/reactive/Reactive.h"

#include <optional>
#include <string>
#include <vector>

namespace fenlark::rx::test {

// The error type of the streams under test.
struct Failure
{
    std::string reason;
    friend bool operator==(const Failure &, const Failure &) = default;
};

// Records what one subscription delivers; used on one thread.
template <typename T, typename E = Failure>
struct Recorder
{
    std::vector<T> values;
    std::vector<Completion<E>> completions;

    // The callbacks capture this, so the recorder must stay in place and outlive the subscription.
    // Dropping the returned token cancels it.
    Cancellable subscribe(const Publisher<T, E> &publisher)
    {
        return publisher.subscribe([this](T value) { values.push_back(std::move(value)); },
                                   [this](Completion<E> completion) { completions.push_back(std::move(completion)); });
    }

    // Requires exactly one completion, so a stream that ends twice fails the check.
    bool finished() const { return completions.size() == 1 && completions.front().isFinished(); }
    bool failedWith(const E &error) const
    {
        return completions.size() == 1 && completions.front().isFailure() && completions.front().error() == error;
    }
    // Stays true after a cancel, as cancelling delivers no completion.
    bool open() const { return completions.empty(); }
};

template <typename E = Failure>
Completion<E> finished()
{
    return Completion<E>::finished();
}

inline Completion<Failure> failure(std::string reason)
{
    return Completion<Failure>::failure(Failure{std::move(reason)});
}

} // namespace fenlark::rx::test
