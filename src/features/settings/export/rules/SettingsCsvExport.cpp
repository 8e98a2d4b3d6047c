/*
 * Turns the payload into CSV sections, from one whole payload or as a stream fed page by page.
 * Both ways run through the same stream: makeSettingsCSV plays the caller and hands each paged
 * table over as a single page. The list of sections fixes the file's order, and m_next walks it,
 * stopping at each paged section until endTable moves on. Rows go through prepare, which fills in
 * or flattens fields, then through appendCsvRow, which guards and quotes the cells. Category names
 * are gathered from the base before anything is written, as the transactions need them before the
 * categories' own section comes.
 */
#include "features/settings/export/rules/SettingsCsvExport.h"

#include "features/settings/export/rules/SettingsExportStream.h"
#include "ui/text/SpreadsheetSafeCell.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <set>
#include <string_view>
#include <unordered_map>

namespace fenlark::settings {

namespace {

constexpr double kCsvTwoPow53 = 9007199254740992.0;
constexpr const char *kUnknownCategory = "Unknown category";

// A half comes out as 0.5, while 2^53 itself becomes 9.007199254740992e+15.
std::string shortestNumber(double number)
{
    char buffer[64];
    // Swift-like: from 2^53 on, the exponent form, so such a number never reads as an exact integer.
    const auto result = std::fabs(number) >= kCsvTwoPow53
        ? std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::scientific)
        : std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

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
    // Copies, since prepare rewrites the rows it is given and the payload has to stay as it was. A
    // missing key gives no rows, and list elements that are not objects are skipped.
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

// The fallback stands in for a missing key and also for null or an object, which have no cell
// text; an empty text that is present is kept.
std::string cellTextOr(const SettingsJSONValue::Object &row, const std::string &key, std::string fallback)
{
    const auto it = row.find(key);
    if (it == row.end())
        return fallback;
    return settingsExportCellText(it->second).value_or(fallback);
}

// The set gives each key once in ascending order, so one row with a and c and another with b share
// the columns a, b, c.
std::vector<std::string> everyKey(const std::vector<SettingsJSONValue::Object> &rows)
{
    std::set<std::string> keys;
    for (const auto &row : rows)
        for (const auto &[key, value] : row)
            keys.insert(key);
    return {keys.begin(), keys.end()};
}

} // namespace

std::optional<std::string> settingsExportCellText(const SettingsJSONValue &value)
{
    if (const auto *flag = std::get_if<bool>(&value.value))
        return *flag ? "true" : "false";
    if (const auto *number = std::get_if<double>(&value.value)) {
        if (std::isfinite(*number) && std::trunc(*number) == *number && std::fabs(*number) < kCsvTwoPow53)
            return std::to_string(static_cast<long long>(*number));
        return shortestNumber(*number);
    }
    if (const auto *text = std::get_if<std::string>(&value.value))
        return *text;
    if (const auto *list = value.array()) {
        std::string joined;
        // A flag and not a test for joined being empty, because an element with empty text still
        // counts and gets its separator. Elements without text are passed over, so a, null, b
        // gives "a; b", and a list of nulls gives an empty text, not none.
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

namespace {

// A text that starts with a visible ASCII character other than "=", "+", "-" and "@" is never
// guarded: only those, blanks and characters beyond ASCII take the guard's full look.
bool mayNeedGuard(const std::string &cell)
{
    if (cell.empty())
        return false;
    const auto first = static_cast<unsigned char>(cell.front());
    return first < 0x21 || first > 0x7E || first == '=' || first == '+' || first == '-' || first == '@';
}

// Ends without a line break, as each row starts with its own.
std::string csvHeader(const std::string &title, const std::vector<std::string> &columns)
{
    std::string out = "=== " + upper(title) + " ===\n";
    for (std::size_t i = 0; i < columns.size(); ++i)
        out += (i ? "," : "") + csvQuoted(columns[i]);
    return out;
}

// A row's line, after the line break that ends the one before.
void appendCsvRow(std::string &out, const SettingsJSONValue::Object &row, const std::vector<std::string> &columns)
{
    out += '\n';
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i)
            out += ',';
        const auto it = row.find(columns[i]);
        // The comma is already out, so a missing field leaves an empty cell and the later columns
        // stay in place.
        if (it == row.end())
            continue;
        std::string cell = settingsExportCellText(it->second).value_or(std::string());
        const bool isText = std::holds_alternative<std::string>(it->second.value) || it->second.array();
        // The guard judges the raw first character, so it has to come before csvQuoted, which may
        // put a quote in front. Numbers skip it, or -12.5 would be looked at as a possible
        // formula.
        if (isText && mayNeedGuard(cell))
            cell = ui::spreadsheetSafeCell(QString::fromStdString(cell)).toStdString();
        out += csvQuoted(cell);
    }
}

// A paged section needs its columns listed: its header goes out with the first row, when the keys
// of later pages are not yet known. An empty list also lets a lone object count as a row.
struct CsvSection
{
    const char *title;
    const char *key;
    std::vector<std::string> columns; // empty: every key of the rows
    bool paged = false;
};

const std::vector<CsvSection> &csvSections()
{
    // The order here is the file's order and also the order in which the paged tables are asked
    // for: transactions before transactionCategoryLines, the reverse of the backup's.
    static const std::vector<CsvSection> sections = {
        {"Accounts", "accounts",
         {"accountId", "name", "type", "issuer", "last4", "openingBalance", "openingBalanceDate", "currentBalance",
          "creditLimit", "isActive"}},
        {"Transactions", "transactions",
         {"date", "description", "amount", "type", "accountId", "categoryId", "categoryLines", "isCategorySplit", "tagIds",
          "isTransfer", "transferAccountId"},
         true},
        {"Transaction Category Lines", "transactionCategoryLines", {"transactionId", "categoryId", "amountCents", "position"}, true},
        {"Tags", "tags", {"name", "color", "createdAt", "updatedAt"}},
        {"Categories", "categories", {"name", "type", "isDefault", "isActive", "isSystem"}},
        {"Budgets", "budgets", {"month", "year", "categoryId", "amount"}},
        {"Savings Goals", "savingsGoals",
         {"name", "description", "targetAmount", "currentAmount", "targetDate", "isActive", "color"}},
        {"Savings Contributions", "savingsContributions", {"date", "savingsGoalId", "amount", "type", "transactionId", "note"}},
        {"Notification Preferences", "notificationPreferences", {}},
        {"Notifications", "notifications", {}},
    };
    return sections;
}

// The sections in their order: those of the base written whole, each paged one line by line as
// its pages arrive. A section without rows is left out, title and all.
class CsvStream final : public SettingsExportStream
{
public:
    std::optional<std::vector<std::string>> begin(SettingsJSONValue base, std::string &out) override
    {
        if (!base.object())
            return std::nullopt;
        m_base = std::move(base);
        // Has to run before the first page arrives, because prepare looks the names up. Of two
        // categories with the same _id the first keeps its name, and one whose _id gives no text
        // is left out.
        for (const auto &category : rowsOf(m_base, "categories", false)) {
            const auto id = category.find("_id");
            const auto idText = id == category.end() ? std::nullopt : settingsExportCellText(id->second);
            if (!idText)
                continue;
            m_categoryNames.emplace(*idText, cellTextOr(category, "name", kUnknownCategory));
        }
        writeUntilPaged(out);
        return settingsCSVPagedTables();
    }

    void rows(std::vector<SettingsJSONValue> rows, std::string &out) override
    {
        // Rows carry no table name and are taken for the section m_next stopped at, so calls must
        // keep to the order begin returned and come before that table's endTable.
        const CsvSection &section = csvSections()[m_next];
        for (SettingsJSONValue &item : rows) {
            auto *row = item.object();
            if (!row)
                continue;
            if (!m_sectionOpen)
                open(section, section.columns, out);
            prepare(section, *row);
            appendCsvRow(out, *row, section.columns);
        }
    }

    void endTable(std::string &out) override
    {
        m_sectionOpen = false;
        ++m_next;
        writeUntilPaged(out);
    }

    void end(std::string &) override {}

private:
    void open(const CsvSection &section, const std::vector<std::string> &columns, std::string &out)
    {
        // m_written covers the whole file, m_sectionOpen only the current section. Of the two
        // breaks one ends the last row and the other makes the empty line.
        if (m_written)
            out += "\n\n";
        out += csvHeader(section.title, columns);
        m_written = true;
        m_sectionOpen = true;
    }

    void prepare(const CsvSection &section, SettingsJSONValue::Object &row) const
    {
        const std::string_view key = section.key;
        if (key == "accounts") {
            if (row.contains("accountId"))
                return;
            const auto id = row.find("_id");
            // Since C++17 the right side of an assignment is evaluated first, so the id is copied
            // out before operator[] inserts a field, which may move the others and leave the
            // iterator invalid. Without an _id the cell is an empty text.
            row["accountId"] = id != row.end() ? id->second : SettingsJSONValue{std::string()};
        } else if (key == "transactions") {
            const auto lines = row.find("categoryLines");
            if (lines == row.end() || !lines->second.array())
                return;
            std::string joined;
            bool first = true;
            for (const auto &line : *lines->second.array()) {
                const auto *fields = line.object();
                if (!fields)
                    continue;
                const std::string id = cellTextOr(*fields, "categoryId", std::string());
                // A line whose id is known as Food, with amount 12.5, gives "Food: 12.5". An id
                // not in the map is shown itself, and a line without an id reads Unknown category.
                std::string name = kUnknownCategory;
                if (const auto known = m_categoryNames.find(id); known != m_categoryNames.end())
                    name = known->second;
                else if (!id.empty())
                    name = id;
                if (!first)
                    joined += "; ";
                joined += name + ": " + cellTextOr(*fields, "amount", std::string());
                first = false;
            }
            // Replaces the list the loop was reading, so it must come after the loop. Being a
            // text, the cell still takes the formula guard.
            lines->second = SettingsJSONValue{joined};
        }
    }

    // The base's sections up to the next paged one.
    void writeUntilPaged(std::string &out)
    {
        for (; m_next < csvSections().size() && !csvSections()[m_next].paged; ++m_next) {
            const CsvSection &section = csvSections()[m_next];
            const bool everyColumn = section.columns.empty();
            std::vector<SettingsJSONValue::Object> rows = rowsOf(m_base, section.key, everyColumn);
            if (rows.empty())
                continue;
            for (auto &row : rows)
                prepare(section, row);
            const std::vector<std::string> columns = everyColumn ? everyKey(rows) : section.columns;
            open(section, columns, out);
            for (const auto &row : rows)
                appendCsvRow(out, row, columns);
            // open has set this; left true, the next paged table would add its rows without a
            // title and header.
            m_sectionOpen = false;
        }
    }

    SettingsJSONValue m_base;
    std::unordered_map<std::string, std::string> m_categoryNames;
    std::size_t m_next = 0;
    bool m_written = false;
    bool m_sectionOpen = false;
};

} // namespace

// Rows go in as given: prepare belongs to the stream, so accountId and categoryLines are not
// reworked here.
std::string makeSettingsCSVSection(const std::string &title, const std::vector<SettingsJSONValue::Object> &rows,
                                   const std::vector<std::string> &columns)
{
    std::string out = csvHeader(title, columns);
    for (const auto &row : rows)
        appendCsvRow(out, row, columns);
    return out;
}

const std::vector<std::string> &settingsCSVPagedTables()
{
    // Read off csvSections once, so the tables asked for cannot drift from the sections that wait
    // for them.
    static const std::vector<std::string> tables = [] {
        std::vector<std::string> paged;
        for (const CsvSection &section : csvSections())
            if (section.paged)
                paged.push_back(section.key);
        return paged;
    }();
    return tables;
}

std::unique_ptr<SettingsExportStream> makeSettingsCSVStream()
{
    return std::make_unique<CsvStream>();
}

std::optional<std::string> makeSettingsCSV(const SettingsJSONValue &payload)
{
    auto stream = makeSettingsCSVStream();
    std::string out;
    const auto tables = stream->begin(payload, out);
    if (!tables)
        return std::nullopt;
    for (const std::string &table : *tables) {
        if (const SettingsJSONValue *rows = payload.find(table); rows && rows->array())
            stream->rows(*rows->array(), out);
        // Needed even for a table the payload lacks, as it moves the stream on and writes the
        // sections that follow.
        stream->endTable(out);
    }
    stream->end(out);
    return out;
}

} // namespace fenlark::settings
