#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fenlark::localbackend {

class LocalDocumentStore;
struct DocumentQuery;

// A transaction as the month close reads it: the few fields it lists and sums, read straight
// from the stored text (UTF-8). A month close reads thousands of rows, and each decoded whole
// cost more than everything else the close does with it.
struct ReconciliationRow {
    std::string id, type, description, date, month, categoryId;
    std::optional<std::string> merchantName, source, clearedStatus; // when they are texts
    std::optional<bool> isPending;
    double amount = 0;

    // Its "month", else its date's.
    std::string monthOf() const;
    bool isCleared() const { return clearedStatus && (*clearedStatus == "cleared" || *clearedStatus == "reconciled"); }
};

// The query's rows in its order; a damaged body is left out, as a select leaves it.
std::vector<ReconciliationRow> reconciliationRows(const LocalDocumentStore &store, const DocumentQuery &query);

} // namespace fenlark::localbackend
