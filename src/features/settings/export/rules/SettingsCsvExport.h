#pragma once

#include "features/settings/export/records/SettingsJSONValue.h"

#include <optional>
#include <string>
#include <vector>

// The CSV export of the user's data: one section per kind of record, each a title line, a
// header line and one line per row, sections separated by an empty line.
namespace fenlark::settings {

// The text of one cell: flags as "true"/"false", whole numbers below 2^53 as integers, other
// numbers in their shortest form, texts as they are, lists as their elements' texts joined by
// "; ". Objects and null give none.
std::optional<std::string> settingsExportCellText(const SettingsJSONValue &value);

// "=== TITLE ===", the quoted column names, then one line per row; text and list cells pass
// the formula guard, flags and numbers do not.
std::string makeSettingsCSVSection(const std::string &title, const std::vector<SettingsJSONValue::Object> &rows,
                                   const std::vector<std::string> &columns);

// The paged tables the document has sections for, in its order.
const std::vector<std::string> &settingsCSVPagedTables();

// The whole document; none when the payload is not an object. An empty payload gives "".
std::optional<std::string> makeSettingsCSV(const SettingsJSONValue &payload);

} // namespace fenlark::settings
