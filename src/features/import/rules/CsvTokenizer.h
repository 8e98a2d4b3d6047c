#pragma once

#include "features/import/records/ImportPreview.h"
#include "features/import/records/ImportRows.h"
#include "platform/core/Expected.h"

#include <string_view>

namespace fenlark::imports {

// The rows of a CSV text (UTF-8): comma separated, double-quoted fields with a doubled quote for
// a literal one, CR LF, lone CR and LF all ending a row. A quote or comma is structural only as
// a character of its own: one that a combining mark, a joiner or a spacing mark follows, or a
// prepended mark precedes, is ordinary text. A line feed always stands alone. A byte-order mark
// stays in the first field. Never fails; an empty text gives no rows.
ImportRows tokenizeCSV(std::string_view text);

// The rows of a picked CSV file's bytes, or "The file is not valid UTF-8 text.".
Expected<ImportRows, ImportParseError> readCSVRows(std::string_view bytes);

} // namespace fenlark::imports
