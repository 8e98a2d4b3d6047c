#pragma once

#include "backend/calls/BackendErrorText.h"
#include "backend/facade/OneShotQueryError.h"
#include "platform/realtime/ClientError.h"

#include <QCoreApplication>

#include <string>
#include <variant>

namespace fenlark::debt {

// The debt store's own error: an operation asked for before the store was started.
struct DebtStoreError
{
    enum class Kind { notReady };
    Kind kind = Kind::notReady;

    std::string description() const
    {
        return QCoreApplication::translate("DebtStore", "The debt store is not connected yet. Try again in a moment.").toStdString();
    }
    bool operator==(const DebtStoreError &) const = default;
};

// The connection wait of an operation ended without a connection.
struct DebtOperationCancelled
{
    std::string description() const { return QCoreApplication::translate("DebtStore", "The operation was cancelled.").toStdString(); }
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

// The line a form shows for a failed operation: a backend refusal through the app's one mapping
// (its codes, never the backend's wording), else `fallback` when the failure says nothing.
inline std::string debtFailureMessage(const DebtStoreFailure &failure, std::string_view fallback)
{
    if (const auto *client = std::get_if<realtime::ClientError>(&failure))
        return backend::userFacingErrorMessage(*client, fallback);
    if (const auto *query = std::get_if<backend::OneShotQueryError>(&failure))
        return backend::userFacingErrorMessage(backend::OneShotFailure(*query), fallback);
    const std::string text = debtFailureText(failure);
    return text.empty() ? std::string(fallback) : text;
}

} // namespace fenlark::debt
