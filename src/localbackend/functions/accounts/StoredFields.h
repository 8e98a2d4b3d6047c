#pragma once

#include <simdjson.h>

#include <QByteArrayView>
#include <QString>

#include <string>
#include <string_view>

namespace fenlark::localbackend {
class LocalDocumentStore;
}

namespace fenlark::localbackend::accounts {

// A few top-level fields of stored bodies, read without decoding each document whole: a chart of
// every account reads five fields of each, where a decoded document costs more than its sums.
class StoredFields
{
public:
    StoredFields(const LocalDocumentStore &store, const QString &table);

    // Parses `body`; false for one a select leaves out (no JSON, or not of the table's shape).
    // Asks the store nothing but its shape check, so it may run inside `eachBody`.
    bool read(QByteArrayView body);
    // The field of the last body read as QJsonValue's toString and toDouble give it: "" and 0
    // for one that is absent or of another kind.
    QString text(std::string_view key) const;
    double number(std::string_view key) const;

private:
    const LocalDocumentStore &m_store;
    const QString m_table;
    simdjson::dom::parser m_parser;
    simdjson::dom::object m_object;
    std::string m_padded; // the body with the room the parser reads past its end, kept from body to body
};

} // namespace fenlark::localbackend::accounts
