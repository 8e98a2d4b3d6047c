/*
 * Turns the export payload into one CSV document of titled sections, one per listed table that has
 * rows. makeSettingsCSV first maps category ids to names, then copies each table's rows out of the
 * payload, fills or flattens a few fields in the copies, and hands them to makeSettingsCSVSection,
 * which writes the header and the cells. settingsExportCellText decides how a value reads as text;
 * quoting comes last, after the formula guard. The category map has to exist before the
 * transactions, whose split lines are printed with names.
 */
#include "features/settings/export/SettingsCsvExport.h"

#include "ui/text/SpreadsheetSafeCell.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <set>
#include <unordered_map>

namespace fenlark::settings {

namespace {

constexpr double kCsvTwoPow53 = 9007199254740992.0;
constexpr const char *kUnknownCategory = "Unknown category";

// Gives the shortest digits that read back as the same double: 0.1 stays 0.1, and 2^53 becomes
// 9.007199254740992e+15.
std::string shortestNumber(double number)
{
    char buffer[64];
    // Swift-like: from 2^53 on, the exponent form, so such a number never reads as an exact integer.
    const auto result = std::fabs(number) >= kCsvTwoPow53
        ? std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

// Quotes a cell only if it holds a comma, a quote or a line break, and doubles inner quotes: a"b
// becomes "a""b".
std::string csvQuoted(const std::string &cell)
{
    if (cell.find_first_of(",\"\n\r") == std::string::npos)
        return cell;
    std::string out = "\"";
    for (const char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

std::string upper(const std::string &text)
{
    return QString::fromStdString(text).toUpper().toStdString();
}

// The object elements of the list under `key`; a lone object counts as one row where allowed.
std::vector<SettingsJSONValue::Object> rowsOf(const SettingsJSONValue &payload, const std::string &key, bool loneObject)
{
    // The rows are copies, so the caller can rewrite fields without touching the payload. A
    // missing key gives no rows, and list elements that are not objects are dropped.
    std::vector<SettingsJSONValue::Object> rows;
    const SettingsJSONValue *value = payload.find(key);
    if (!value)
        return rows;
    if (const auto *list = value->array()) {
        for (const auto &item : *list)
            if (const auto *row = item.object())
                rows.push_back(*row);
    } else if (const auto *row = value->object(); row && loneObject) {
        rows.push_back(*row);
    }
    return rows;
}

// The fallback stands in for a missing key and for a value without cell text, such as null; a
// present empty string stays empty.
std::string cellTextOr(const SettingsJSONValue::Object &row, const std::string &key, std::string fallback)
{
    const auto it = row.find(key);
    if (it == row.end())
        return fallback;
    return settingsExportCellText(it->second).value_or(fallback);
}

// Rows may differ in their keys, so the columns are the union of them, in the set's sorted order.
std::vector<std::string> everyKey(const std::vector<SettingsJSONValue::Object> &rows)
{
    std::set<std::string> keys;
    for (const auto &row : rows)
        for (const auto &[key, value] : row)
            keys.insert(key);
    return {keys.begin(), keys.end()};
}

} // namespace

// Null and objects have no cell text. A list joins the texts of its elements and skips those
// without one, so [1, null, "a"] reads "1; a" and an empty list reads as an empty string.
std::optional<std::string> settingsExportCellText(const SettingsJSONValue &value)
{
    if (const auto *flag = std::get_if<bool>(&value.value))
        return *flag ? "true" : "false";
    if (const auto *number = std::get_if<double>(&value.value)) {
        // Whole numbers below 2^53 print without fraction or exponent: 100000.0 gives 100000. The
        // finite and range tests keep the cast within long long.
        if (std::isfinite(*number) && std::trunc(*number) == *number && std::fabs(*number) < kCsvTwoPow53)
            return std::to_string(static_cast<long long>(*number));
        return shortestNumber(*number);
    }
    if (const auto *text = std::get_if<std::string>(&value.value))
        return *text;
    if (const auto *list = value.array()) {
        std::string joined;
        bool first = true;
        for (const auto &item : *list) {
            const auto itemText = settingsExportCellText(item);
            if (!itemText)
                continue;
            if (!first)
                joined += "; ";
            joined += *itemText;
            first = false;
        }
        return joined;
    }
    return std::nullopt;
}

std::string makeSettingsCSVSection(const std::string &title, const std::vector<SettingsJSONValue::Object> &rows,
                                   const std::vector<std::string> &columns)
{
    std::string out = "=== " + upper(title) + " ===\n";
    for (std::size_t i = 0; i < columns.size(); ++i)
        out += (i ? "," : "") + csvQuoted(columns[i]);
    for (const auto &row : rows) {
        out += '\n';
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i)
                out += ',';
            const auto it = row.find(columns[i]);
            // The comma is already out, so a missing field leaves an empty cell and later columns
            // stay under their headers.
            if (it == row.end())
                continue;
            std::string cell = settingsExportCellText(it->second).value_or(std::string());
            // Only strings and lists carry free text into a cell. A number such as -5 would also
            // match the guard's minus sign, and has to stay a number.
            const bool isText = std::holds_alternative<std::string>(it->second.value) || it->second.array();
            if (isText)
                cell = ui::spreadsheetSafeCell(QString::fromStdString(cell)).toStdString();
            out += csvQuoted(cell);
        }
    }
    return out;
}

std::optional<std::string> makeSettingsCSV(const SettingsJSONValue &payload)
{
    // A payload that is not an object gives no document; an object without rows in the listed
    // tables gives an empty string instead.
    if (!payload.object())
        return std::nullopt;

    std::unordered_map<std::string, std::string> categoryNames;
    for (const auto &category : rowsOf(payload, "categories", false)) {
        const auto id = category.find("_id");
        const auto idText = id == category.end() ? std::nullopt : settingsExportCellText(id->second);
        if (!idText)
            continue;
        // emplace keeps the first name when an id occurs twice.
        categoryNames.emplace(*idText, cellTextOr(category, "name", kUnknownCategory));
    }

    struct Section
    {
        const char *title;
        const char *key;
        std::vector<std::string> columns; // empty: every key of the rows
    };
    const std::vector<Section> sections = {
        {"Accounts", "accounts",
         {"accountId", "name", "type", "issuer", "last4", "openingBalance", "openingBalanceDate", "currentBalance",
          "creditLimit", "isActive"}},
        {"Transactions", "transactions",
         {"date", "description", "amount", "type", "accountId", "categoryId", "categoryLines", "isCategorySplit", "tagIds",
          "isTransfer", "transferAccountId"}},
        {"Transaction Category Lines", "transactionCategoryLines", {"transactionId", "categoryId", "amountCents", "position"}},
        {"Tags", "tags", {"name", "color", "createdAt", "updatedAt"}},
        {"Categories", "categories", {"name", "type", "isDefault", "isActive", "isSystem"}},
        {"Budgets", "budgets", {"month", "year", "categoryId", "amount"}},
        {"Savings Goals", "savingsGoals",
         {"name", "description", "targetAmount", "currentAmount", "targetDate", "isActive", "color"}},
        {"Savings Contributions", "savingsContributions", {"date", "savingsGoalId", "amount", "type", "transactionId", "note"}},
        {"Notification Preferences", "notificationPreferences", {}},
        {"Notifications", "notifications", {}},
    };

    std::string document;
    for (const Section &section : sections) {
        const std::string key = section.key;
        const bool open = section.columns.empty();
        std::vector<SettingsJSONValue::Object> rows = rowsOf(payload, key, open);
        if (rows.empty())
            continue;
        if (key == "accounts") {
            for (auto &row : rows) {
                if (row.contains("accountId"))
                    continue;
                // An account without an accountId shows its _id in that column, or an empty cell
                // when it has neither.
                const auto id = row.find("_id");
                row["accountId"] = id != row.end() ? id->second : SettingsJSONValue{std::string()};
            }
        } else if (key == "transactions") {
            for (auto &row : rows) {
                const auto lines = row.find("categoryLines");
                if (lines == row.end() || !lines->second.array())
                    continue;
                std::string joined;
                bool first = true;
                for (const auto &line : *lines->second.array()) {
                    const auto *fields = line.object();
                    if (!fields)
                        continue;
                    // An id that is not in the map is printed itself, and an empty one becomes
                    // kUnknownCategory: a line of a mapped Food at 12.5 and one of an unmapped c9
                    // at 3 give "Food: 12.5; c9: 3".
                    const std::string id = cellTextOr(*fields, "categoryId", std::string());
                    std::string name = kUnknownCategory;
                    if (const auto known = categoryNames.find(id); known != categoryNames.end())
                        name = known->second;
                    else if (!id.empty())
                        name = id;
                    if (!first)
                        joined += "; ";
                    joined += name + ": " + cellTextOr(*fields, "amount", std::string());
                    first = false;
                }
                // Flattened to a string before the section is written; left as a list of objects,
                // the cell would come out empty, because objects have no cell text.
                lines->second = SettingsJSONValue{joined};
            }
        }
        // A section has no final line break, so these two leave one blank line between sections.
        if (!document.empty())
            document += "\n\n";
        document += makeSettingsCSVSection(section.title, rows, open ? everyKey(rows) : section.columns);
    }
    return document;
}

} // namespace fenlark::settings
