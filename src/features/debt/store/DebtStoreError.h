#pragma once

#include "backend/facade/OneShotQueryError.h"
#include "platform/realtime/ClientError.h"

#include <string>
#include <variant>

namespace fenlark::debt {

// The debt store's own error: an operation asked for before the store was started.
struct DebtStoreError
{
    enum class Kind { notReady };
    Kind kind = Kind::notReady;

    std::string description() const { return "The debt store is not connected yet. Try again in a moment."; }
    bool operator==(const DebtStoreError &) const = default;
};

// The connection wait of an operation ended without a connection.
struct DebtOperationCancelled
{
    std::string description() const { return "The operation was cancelled."; }
    bool operator==(const DebtOperationCancelled &) const = default;
};

// What a debt store operation fails with.
using DebtStoreFailure = std::variant<DebtStoreError, DebtOperationCancelled, realtime::ClientError, backend::OneShotQueryError>;

inline DebtStoreFailure toDebtStoreFailure(const backend::OneShotFailure &failure)
{
    return std::visit([](const auto &e) -> DebtStoreFailure { return e; }, failure);
}

inline std::string debtFailureText(const DebtStoreFailure &failure)
{
    return std::visit([](const auto &e) { return e.description(); }, failure);
}

} // namespace fenlark::debt
