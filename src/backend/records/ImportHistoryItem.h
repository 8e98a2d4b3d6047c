#pragma once

#include "backend/records/RecordFields.h"

#include <optional>
#include <string>

namespace fenlark::records {

// One past file import of the household; identity `id`.
struct ImportHistoryItem
{
    Text id;
    double creationTime = 0; // ms since 1970-01-01 UTC
    Text importType;  // "accounts" or "transactions"
    Text fileName;
    Text status;
    double totalRows = 0;
    double successfulRows = 0;
    double failedRows = 0;
    // Why a failed import failed, as a code: "interrupted" (rolled back at the backend's start),
    // "interrupted_in_closed_month" (it could not be, and its rows stay).
    std::optional<Text> failureReason;

    bool operator==(const ImportHistoryItem &) const = default;

    template<class R = ImportHistoryItem>
    static constexpr auto jsonFields()
    {
        return fieldList(required("_id", &R::id),
                         required("_creationTime", &R::creationTime),
                         required("importType", &R::importType),
                         required("fileName", &R::fileName),
                         required("status", &R::status),
                         required("totalRows", &R::totalRows),
                         required("successfulRows", &R::successfulRows),
                         required("failedRows", &R::failedRows),
                         optional("failureReason", &R::failureReason));
    }
};

} // namespace fenlark::records
