/*
 * Holds a rollback's deleted count and message, both required, so a reply lacking either does not
 * decode into this record.
 */
#pragma once

#include "backend/records/RecordFields.h"

#include <string>

namespace fenlark::records {

// The answer of "imports:rollbackImport"; no equality.
struct ImportRollbackResult
{
    double deletedCount = 0;
    Text message;

    template<class R = ImportRollbackResult>
    static constexpr auto jsonFields()
    {
        return fieldList(required("deletedCount", &R::deletedCount), required("message", &R::message));
    }
};

} // namespace fenlark::records
