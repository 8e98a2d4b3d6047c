#pragma once

#include "features/import/records/ImportPreview.h"
#include "features/import/records/ImportRows.h"
#include "platform/core/Expected.h"

#include <cstdint>
#include <string_view>

namespace fenlark::imports {

// The rows of a CSV text (UTF-8): comma separated, double-quoted fields with a doubled quote for
// a literal one, CR LF, lone CR and LF all ending a row. A quote or comma is structural only as
// a character of its own: one that a combining mark, a joiner or a spacing mark follows, or a
// prepended mark precedes, is ordinary text. A line feed always stands alone. A byte-order mark
// stays in the first field. Every row knows the line it begins on. Never fails; an empty text
// gives no rows. A quote never closed takes the rest of the text into its field; the line it
// opened on goes to `unclosedQuoteLine` (0 when every quote closes).
ImportRows tokenizeCSV(std::string_view text, std::int64_t *unclosedQuoteLine = nullptr);

// The rows of a picked CSV file's bytes, or why there are none: "The file is not valid UTF-8
// text.", or the line of a quote that never closes.
Expected<ImportRows, ImportParseError> readCSVRows(std::string_view bytes);

} // namespace fenlark::imports
