/*
 * Reads stored transaction bodies straight into plain row structs for the month close. The store
 * hands over each body as text, one parser turns it into a DOM, and the wanted fields are copied
 * into a row of strings and optionals. Nothing in a row points back into the parser, so the rows
 * outlive it and each other's bodies.
 */
#include "localbackend/functions/monthclose/ReconciliationRows.h"

#include "localbackend/store/LocalDocumentStore.h"

#include <QString>

#include <simdjson.h>

#include <string_view>

namespace fenlark::localbackend {

std::string ReconciliationRow::monthOf() const
{
    // A stored month wins over the date: month "2024-02" with date "2024-03-01" gives "2024-02".
    // With both empty the result is empty.
    if (!month.empty())
        return month;
    // The date's first seven characters, as a text of UTF-16 counts them.
    return QString::fromStdString(date).left(7).toStdString();
}

std::vector<ReconciliationRow> reconciliationRows(const LocalDocumentStore &store, const DocumentQuery &query)
{
    std::vector<ReconciliationRow> out;
    // One parser serves every body and reuses its buffers. Each parse invalidates the text views
    // of the one before, which is why the row's fields are std::string copies.
    simdjson::dom::parser parser;
    store.eachBody(query, [&](QByteArrayView body) {
        // Parsed whole, as a select does: a body damaged anywhere is no row.
        simdjson::dom::object object;
        if (parser.parse(body.data(), std::size_t(body.size())).get_object().get(object) || !store.fitsShape(query.table, object))
            return false;
        ReconciliationRow row;
        for (const auto field : object) {
            const std::string_view key = field.key;
            const simdjson::dom::element value = field.value;
            std::string_view text;
            // The get reports an error code, so a zero result means the value is a text; `text` is
            // used only then.
            const bool isText = !value.get_string().get(text);
            // A later key of the same name wins, as in a decoded object.
            if (key == "amount")
                row.amount = value.is_number() ? double(value.get_double()) : 0.0;
            else if (key == "isPending")
                row.isPending = value.is_bool() ? std::optional<bool>(bool(value.get_bool())) : std::nullopt;
            else if (key == "_id")
                row.id = isText ? text : std::string_view();
            else if (key == "type")
                row.type = isText ? text : std::string_view();
            else if (key == "description")
                row.description = isText ? text : std::string_view();
            else if (key == "date")
                row.date = isText ? text : std::string_view();
            else if (key == "month")
                row.month = isText ? text : std::string_view();
            else if (key == "categoryId")
                row.categoryId = isText ? text : std::string_view();
            else if (key == "merchantName")
                row.merchantName = isText ? std::optional<std::string>(text) : std::nullopt;
            else if (key == "source")
                row.source = isText ? std::optional<std::string>(text) : std::nullopt;
            else if (key == "clearedStatus")
                row.clearedStatus = isText ? std::optional<std::string>(text) : std::nullopt;
        }
        out.push_back(std::move(row));
        return true;
    });
    return out;
}

} // namespace fenlark::localbackend
