#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace fenlark::transactions {

// What the lists need of a transaction beyond its record: its tag ids, whether it was marked a
// transfer, and the transaction it is linked to.
struct TransactionRowMeta
{
    records::Text id;
    std::optional<std::vector<records::Text>> tagIds;
    std::optional<bool> isTransfer;
    std::optional<records::Text> linkedTransactionId;

    bool operator==(const TransactionRowMeta &) const = default;

    template<class R = TransactionRowMeta>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("_id", &R::id), optional("tagIds", &R::tagIds),
                         optional("isTransfer", &R::isTransfer),
                         optional("linkedTransactionId", &R::linkedTransactionId));
    }
};

// The meta of every loaded transaction, by transaction id.
using TransactionMetaMap = std::unordered_map<records::Text, TransactionRowMeta>;

} // namespace fenlark::transactions
