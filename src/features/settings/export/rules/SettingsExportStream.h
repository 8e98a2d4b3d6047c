#pragma once

#include "features/settings/export/records/SettingsJSONValue.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::settings {

// An export file written as its data arrives, so that only a page is held at a time: the base
// answer first, then the rows of each paged table page after page, then the end. Each step
// appends the file's next bytes to `out`; together they are the bytes of the whole payload's
// CSV or backup, the paged tables' rows standing in for the base's keys of the same names.
class SettingsExportStream
{
public:
    virtual ~SettingsExportStream() = default;

    // The paged tables to send next, in this order (none left: `end` follows); none when this
    // kind cannot write such a base, and nothing more is taken.
    virtual std::optional<std::vector<std::string>> begin(SettingsJSONValue base, std::string &out) = 0;
    // Rows of the table being sent, in order.
    virtual void rows(std::vector<SettingsJSONValue> rows, std::string &out) = 0;
    // That table has sent its last page.
    virtual void endTable(std::string &out) = 0;
    virtual void end(std::string &out) = 0;
};

// Tables the base export leaves out and that are fetched page by page, in ascending order: the
// backup's order. The CSV takes only those it has a section for.
const std::vector<std::string> &settingsPagedExportTables();

std::unique_ptr<SettingsExportStream> makeSettingsCSVStream();
std::unique_ptr<SettingsExportStream> makeSettingsBackupStream();

} // namespace fenlark::settings
