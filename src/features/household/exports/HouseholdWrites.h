#pragma once

#include "backend/facade/BackendCalls.h"
#include "features/household/exports/HouseholdAccess.h"
#include "platform/reactive/Factories.h"

#include <QCoreApplication>
#include <QPointer>

#include <optional>
#include <string>

namespace fenlark::household {

// The one door a store's household writes go through: for a member who may only look, a write
// fails at once with the backend's own refusal and nothing is sent. Built on the access object,
// so that the controls (`canEdit`) and the sends agree. No access object (a render or a test
// without the household) lets every write go, for the backend to judge. Main thread only.
class HouseholdWrites
{
public:
    using ClientError = realtime::ClientError;

    HouseholdWrites() = default;
    explicit HouseholdWrites(HouseholdAccess *access)
        : m_access(access)
    {
    }

    HouseholdAccess *access() const { return m_access.data(); }
    bool canEdit() const { return HouseholdAccess::allowsWrites(m_access.data()); }
    // What a store answers a write it cannot send for want of a backend.
    static ClientError noBackend()
    {
        return ClientError::internalError(QCoreApplication::translate("HouseholdWrites", "The backend is not available.").toStdString());
    }
    // What a write would be refused with now; none while the member may write. For a sender
    // that cannot see the household (the shared widget library) to ask.
    std::optional<ClientError> refusal() const
    {
        if (canEdit())
            return std::nullopt;
        return HouseholdAccess::refusal();
    }

    template<class T>
    backend::DecodedStream<T, ClientError> mutation(backend::BackendCalls &backend, std::string name, backend::BackendArgs args = {}) const
    {
        if (!canEdit())
            return refused<T>();
        return backend.mutation<T>(std::move(name), std::move(args));
    }
    rx::Publisher<std::string, ClientError> mutation(backend::BackendCalls &backend, std::string name, backend::BackendArgs args = {}) const
    {
        if (!canEdit())
            return rx::fail<std::string>(HouseholdAccess::refusal());
        return backend.mutation(std::move(name), std::move(args));
    }
    template<class T>
    backend::DecodedStream<T, ClientError> action(backend::BackendCalls &backend, std::string name, backend::BackendArgs args = {}) const
    {
        if (!canEdit())
            return refused<T>();
        return backend.action<T>(std::move(name), std::move(args));
    }
    rx::Publisher<std::string, ClientError> action(backend::BackendCalls &backend, std::string name, backend::BackendArgs args = {}) const
    {
        if (!canEdit())
            return rx::fail<std::string>(HouseholdAccess::refusal());
        return backend.action(std::move(name), std::move(args));
    }

private:
    template<class T>
    static backend::DecodedStream<T, ClientError> refused()
    {
        return backend::DecodedStream<T, ClientError>(rx::fail<records::AnyValue>(HouseholdAccess::refusal()));
    }

    QPointer<HouseholdAccess> m_access;
};

} // namespace fenlark::household
