/*
 * Holds the account fields carried with a transaction and ties each to its JSON key; all five are
 * required.
 */
#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// The account as seen from a transaction; identity `id`.
struct TransactionAccount
{
    Text id;
    Text name;
    Spelled<AccountType> type;
    Text issuer;
    Text last4;

    // Compares every field, so two values with the same id but different names are unequal.
    bool operator==(const TransactionAccount &) const = default;

    template<class R = TransactionAccount>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id),
                         required("name", &R::name),
                         required("type", &R::type),
                         required("issuer", &R::issuer),
                         required("last4", &R::last4));
    }
};

} // namespace fenlark::records
