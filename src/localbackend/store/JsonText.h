#pragma once

#include <string>

class QJsonValue;
class QString;

namespace fenlark::localbackend {

// Compact JSON text of a value, byte for byte as QJsonDocument writes it (numbers, escapes and
// key order alike), so that stored documents and results read the same whichever wrote them.
// It writes straight into one buffer: each commit encodes the query results it pushes, and
// QJsonDocument's detour through a copy of every string and a growing QByteArray showed in
// every mutation's round trip.
void appendJsonText(std::string &out, const QJsonValue &value);
std::string jsonText(const QJsonValue &value);
// Pieces of a text written by hand, each as appendJsonText writes a QJsonValue holding it.
void appendJsonString(std::string &out, const QString &text);
void appendJsonDouble(std::string &out, double number);

} // namespace fenlark::localbackend
