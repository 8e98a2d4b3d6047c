/*
 * Writes a JSON value as the backup's text, either whole in one string or as a stream that takes
 * the large tables page by page. Both ways share the recursive append, which is told its depth, so
 * a streamed row is indented just as inside the whole document. The stream merges the base's keys
 * with the paged tables' names into one sorted list, writes up to the first paged table and stops.
 * From there rows and endTable must follow the order begin returned, and end closes the object.
 */
#include "features/settings/export/rules/SettingsBackupJson.h"

#include "features/settings/export/rules/SettingsExportStream.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace fenlark::settings {

namespace {

constexpr double kTwoPow53 = 9007199254740992.0;

void appendString(std::string &out, const std::string &text)
{
    static const char *hex = "0123456789abcdef";
    out += '"';
    // Runs of characters that need no escape go in whole.
    std::size_t plain = 0;
    // plain marks the first character not yet copied. For a/b the slash at i = 1 sends the a out,
    // then its escape, and sets plain to 2; the append after the loop brings the b.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char *escape = nullptr;
        switch (c) {
        case '"': escape = "\\\""; break;
        case '\\': escape = "\\\\"; break;
        case '/': escape = "\\/"; break;
        case '\n': escape = "\\n"; break;
        case '\r': escape = "\\r"; break;
        case '\t': escape = "\\t"; break;
        case '\b': escape = "\\b"; break;
        case '\f': escape = "\\f"; break;
        default:
            // Compared unsigned, since UTF-8 bytes from 0x80 up are negative where char is signed
            // and would be escaped as control characters.
            if (static_cast<unsigned char>(c) >= 0x20)
                continue;
        }
        out.append(text, plain, i - plain);
        plain = i + 1;
        if (escape) {
            out += escape;
        } else {
            out += "\\u00";
            out += hex[(c >> 4) & 0xF];
            out += hex[c & 0xF];
        }
    }
    out.append(text, plain, text.size() - plain);
    out += '"';
}

void appendNumber(std::string &out, double number)
{
    char buffer[64];
    std::to_chars_result result;
    if (std::trunc(number) == number && std::fabs(number) < kTwoPow53)
        result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(number));
    else
        result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, result.ptr);
}

// The value's first line is not indented here, as the caller has already written what stands
// before it; depth serves the lines within and the closing bracket.
void append(std::string &out, const SettingsJSONValue &value, int depth)
{
    const auto indent = [&out](int level) { out.append(std::size_t(level) * 2, ' '); };
    if (value.isNull()) {
        out += "null";
    } else if (const auto *flag = std::get_if<bool>(&value.value)) {
        out += *flag ? "true" : "false";
    } else if (const auto *number = std::get_if<double>(&value.value)) {
        appendNumber(out, *number);
    } else if (const auto *text = std::get_if<std::string>(&value.value)) {
        appendString(out, *text);
    } else if (const auto *list = value.array()) {
        if (list->empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < list->size(); ++i) {
            indent(depth + 1);
            append(out, (*list)[i], depth + 1);
            out += i + 1 < list->size() ? ",\n" : "\n";
        }
        indent(depth);
        out += ']';
    } else if (const auto *fields = value.object()) {
        if (fields->empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        std::size_t i = 0;
        for (const auto &[key, item] : *fields) {
            indent(depth + 1);
            appendString(out, key);
            out += " : ";
            append(out, item, depth + 1);
            out += ++i < fields->size() ? ",\n" : "\n";
        }
        indent(depth);
        out += '}';
    }
}

void indent(std::string &out, int level)
{
    out.append(std::size_t(level) * 2, ' ');
}

// The backup's top object written key by key in its sorted order; a paged table's array is
// opened when its turn comes and takes its rows as they arrive.
class BackupStream final : public SettingsExportStream
{
public:
    std::optional<std::vector<std::string>> begin(SettingsJSONValue base, std::string &out) override
    {
        // Anything but an object is written whole with no tables to follow, and m_open stays false
        // so that end adds no brace.
        if (!base.object()) {
            append(out, base, 0);
            return std::vector<std::string>();
        }
        m_base = std::move(*base.object());
        const std::vector<std::string> &paged = settingsPagedExportTables();
        // The binary search relies on the table names being in ascending order. A base key with a
        // paged table's name is marked paged, so the arriving rows take the place of its value.
        for (const auto &[key, value] : m_base)
            m_keys.push_back({key, std::binary_search(paged.begin(), paged.end(), key)});
        for (const std::string &table : paged)
            if (!m_base.contains(table))
                m_keys.push_back({table, true});
        // Tables the base lacks were added at the back and move into place here. A base with
        // accounts and tags gives accounts, bankTransactionRevisions, tags, then the three
        // transaction tables.
        std::sort(m_keys.begin(), m_keys.end(), [](const Key &a, const Key &b) { return a.name < b.name; });
        m_open = true;
        out += "{\n";
        writeUntilPaged(out);
        return paged;
    }

    void rows(std::vector<SettingsJSONValue> rows, std::string &out) override
    {
        for (const SettingsJSONValue &row : rows) {
            // The first row opens the bracket, so a table without rows can still become an empty
            // pair in endTable. The flag outlives the page: a second page goes on with a comma.
            out += m_rowsWritten ? ",\n" : "[\n";
            indent(out, 2);
            append(out, row, 2);
            m_rowsWritten = true;
        }
    }

    void endTable(std::string &out) override
    {
        out += m_rowsWritten ? "\n  ]" : "[]";
        separator(out);
        writeUntilPaged(out);
    }

    void end(std::string &out) override
    {
        if (m_open)
            out += '}';
    }

private:
    struct Key
    {
        std::string name;
        bool paged = false;
    };

    void separator(std::string &out)
    {
        // Steps m_next past the key just finished, so it must run once per key; the last key gets
        // no comma.
        out += ++m_next < m_keys.size() ? ",\n" : "\n";
    }

    // The base's keys up to the next paged table, whose array is left to open.
    void writeUntilPaged(std::string &out)
    {
        while (m_next < m_keys.size()) {
            const Key &key = m_keys[m_next];
            indent(out, 1);
            appendString(out, key.name);
            out += " : ";
            if (key.paged) {
                m_rowsWritten = false;
                return;
            }
            // The find cannot miss: a key not marked paged was taken from m_base itself.
            append(out, m_base.find(key.name)->second, 1);
            separator(out);
        }
    }

    SettingsJSONValue::Object m_base;
    std::vector<Key> m_keys;
    std::size_t m_next = 0;
    bool m_rowsWritten = false;
    bool m_open = false;
};

} // namespace

std::string settingsBackupJSON(const SettingsJSONValue &payload)
{
    std::string out;
    append(out, payload, 0);
    return out;
}

const std::vector<std::string> &settingsPagedExportTables()
{
    // Must stay ascending: begin searches it by halves and returns it as the order of the pages,
    // which has to match the sorted m_keys.
    static const std::vector<std::string> tables = {"bankTransactionRevisions", "transactionCategoryLines", "transactionQuestions",
                                                    "transactions"};
    return tables;
}

std::unique_ptr<SettingsExportStream> makeSettingsBackupStream()
{
    return std::make_unique<BackupStream>();
}

} // namespace fenlark::settings
