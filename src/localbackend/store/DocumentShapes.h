#pragma once

#include <QJsonObject>
#include <QString>

#include <simdjson.h>

namespace fenlark::localbackend {

// Whether a stored document still has the shape every write gives its table: an object with its
// id, the fields its readers cannot do without present and of their kind, and the other fields
// they read of their kind when they are there (null stands for an absent one). A document that
// does not is damaged, as one whose text is no JSON is: left out and told of, never passed on
// for the app to fail the whole answer over. Tables without a declared shape need their id only.
bool fitsDocumentShape(const QString &table, const QJsonObject &document);
bool fitsDocumentShape(const QString &table, simdjson::dom::object document);

} // namespace fenlark::localbackend
