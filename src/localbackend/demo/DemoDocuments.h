#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cmath>

// What the demo's parts write documents with.
namespace fenlark::localbackend::demo {

inline QString idOf(const QJsonObject &doc) { return doc.value(QStringLiteral("_id")).toString(); }
inline QString dayKey(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }
inline QString monthKey(const QDate &d) { return d.toString(QStringLiteral("yyyy-MM")); }
inline double round2(double v) { return std::round(v * 100.0) / 100.0; }

} // namespace fenlark::localbackend::demo
