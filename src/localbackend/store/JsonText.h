#pragma once

#include <QtGlobal>

#include <string>
#include <string_view>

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
// A text already in UTF-8, by the platform's writer: a valid one byte for byte as appendJsonString
// writes it, without the detour through UTF-16 (a broken sequence becomes U+FFFD).
void appendJsonUtf8(std::string &out, std::string_view text);
void appendJsonDouble(std::string &out, double number);
// A whole number of cents as appendJsonDouble writes the amount, without its search (zero is
// written unsigned).
void appendJsonCents(std::string &out, qint64 cents);
// The same into a buffer of at least kJsonCentsMost characters; returns the end written.
inline constexpr int kJsonCentsMost = 32;
char *writeJsonCents(char *out, qint64 cents);

// One JSON object written field by field into `out`, closed when it goes: answers of hundreds of
// small objects, each of which would cost more built as a QJsonObject and written out again
// than the figures in it do.
class JsonObjectText
{
public:
    explicit JsonObjectText(std::string &out)
        : m_out(out)
    {
        m_out += '{';
    }
    ~JsonObjectText() { m_out += '}'; }
    JsonObjectText(const JsonObjectText &) = delete;
    JsonObjectText &operator=(const JsonObjectText &) = delete;

    // The key of a nested value, which the caller writes next. Keys are the writer's own ASCII.
    std::string &field(const char *key)
    {
        m_out += m_first ? "\"" : ",\"";
        m_first = false;
        m_out += key;
        m_out += "\":";
        return m_out;
    }
    JsonObjectText &text(const char *key, const QString &value)
    {
        appendJsonString(field(key), value);
        return *this;
    }
    JsonObjectText &utf8(const char *key, std::string_view value)
    {
        appendJsonUtf8(field(key), value);
        return *this;
    }
    // An ASCII text the writer makes itself (days, labels), which needs no escape.
    JsonObjectText &ascii(const char *key, std::string_view value)
    {
        std::string &out = field(key);
        out += '"';
        out += value;
        out += '"';
        return *this;
    }
    JsonObjectText &number(const char *key, double value)
    {
        appendJsonDouble(field(key), value);
        return *this;
    }
    // An amount in whole cents, written as its amount of money.
    JsonObjectText &money(const char *key, qint64 cents)
    {
        appendJsonCents(field(key), cents);
        return *this;
    }

private:
    std::string &m_out;
    bool m_first = true;
};

} // namespace fenlark::localbackend
