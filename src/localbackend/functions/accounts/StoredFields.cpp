/*
 * Copies a stored JSON body into a reused padded buffer, parses it with simdjson and checks its
 * shape against the store. The getters then look fields up in the object that `read` left in
 * `m_object`, so they follow a `read` that returned true, and the next `read` replaces what they
 * see.
 */
#include "localbackend/functions/accounts/StoredFields.h"

#include "localbackend/store/LocalDocumentStore.h"

#include <algorithm>

namespace fenlark::localbackend::accounts {

StoredFields::StoredFields(const LocalDocumentStore &store, const QString &table)
    : m_store(store)
    , m_table(table)
{
}

bool StoredFields::read(QByteArrayView body)
{
    const std::size_t size = std::size_t(body.size());
    if (m_padded.size() < size + simdjson::SIMDJSON_PADDING)
        m_padded.resize(size + simdjson::SIMDJSON_PADDING);
    std::copy_n(body.data(), size, m_padded.data());
    simdjson::dom::element root;
    return !m_parser.parse(m_padded.data(), size, false).get(root) && !root.get_object().get(m_object)
        && m_store.fitsShape(m_table, m_object);
}

QString StoredFields::text(std::string_view key) const
{
    std::string_view value;
    if (m_object.at_key(key).get_string().get(value))
        return {};
    return QString::fromUtf8(value.data(), qsizetype(value.size()));
}

double StoredFields::number(std::string_view key) const
{
    // simdjson's `get_double` also takes whole numbers, so a stored 12 reads as 12.0.
    double value = 0;
    if (m_object.at_key(key).get_double().get(value))
        return 0;
    return value;
}

} // namespace fenlark::localbackend::accounts
