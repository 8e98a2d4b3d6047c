#pragma once

#include "backend/records/RecordFields.h"

#include <vector>

namespace fenlark::imports {

// One past import as "imports:getImportDetails" reports it; identity `id`. Every key is
// required: a reply without one of them is no record.
struct ImportDetails
{
    records::Text id;
    double creationTime = 0; // ms since 1970-01-01 UTC
    records::Text importType;
    records::Text fileName;
    records::Text status; // words joined by "_": "rolled_back"
    double totalRows = 0;
    double successfulRows = 0;
    double failedRows = 0;
    std::vector<records::Text> errorLog;
    std::vector<records::Text> importedIds; // not shown

    bool operator==(const ImportDetails &) const = default;

    template<class R = ImportDetails>
    static constexpr auto jsonFields()
    {
        using namespace records;
        return fieldList(required("_id", &R::id), required("_creationTime", &R::creationTime),
                         required("importType", &R::importType), required("fileName", &R::fileName),
                         required("status", &R::status), required("totalRows", &R::totalRows),
                         required("successfulRows", &R::successfulRows), required("failedRows", &R::failedRows),
                         required("errorLog", &R::errorLog), required("importedIds", &R::importedIds));
    }
};

} // namespace fenlark::imports
