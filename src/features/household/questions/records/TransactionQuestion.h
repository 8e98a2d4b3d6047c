#pragma once

#include "backend/records/RecordFields.h"

#include <QString>

#include <optional>

namespace fenlark::household::questions {

// One household question about a transaction. Times are milliseconds since 1970 (UTC). The
// backend sets `status`; only "answered" means anything to the app, every other value is a
// question still waiting for its answer.
struct TransactionQuestion
{
    records::Text id;
    records::Text transactionId;
    records::Text askedByUserId;
    records::Text askedByName;
    std::optional<records::Text> note;
    records::Text status;
    std::optional<records::Text> answer;
    std::optional<records::Text> answeredByUserId;
    std::optional<records::Text> answeredByName;
    double createdAt = 0;
    std::optional<double> resolvedAt;

    bool isAnswered() const { return status == "answered"; }
    // The note without white space at its ends; none when nothing is left.
    std::optional<QString> trimmedNote() const;
    // The answer without white space at its ends; none when nothing is left.
    std::optional<QString> trimmedAnswer() const;

    bool operator==(const TransactionQuestion &) const = default;

    template<class R = TransactionQuestion>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("_id", &R::id), required("transactionId", &R::transactionId),
                         required("askedByUserId", &R::askedByUserId), required("askedByName", &R::askedByName),
                         optional("note", &R::note), required("status", &R::status), optional("answer", &R::answer),
                         optional("answeredByUserId", &R::answeredByUserId),
                         optional("answeredByName", &R::answeredByName), required("createdAt", &R::createdAt),
                         optional("resolvedAt", &R::resolvedAt));
    }
};

} // namespace fenlark::household::questions
