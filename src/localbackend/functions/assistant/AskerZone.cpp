/*
 * Turns time zone text into a `QTimeZone` in two steps, a spelling check and then Qt's lookup,
 * with UTC as the result when either fails.
 */
#include "localbackend/functions/assistant/AskerZone.h"

#include <algorithm>

namespace fenlark::localbackend::assistant {

namespace {

// The longest IANA name is 30 characters; an offset id is 9.
constexpr qsizetype kLongestZoneName = 64;

bool looksLikeZoneName(const QString &text)
{
    if (text.isEmpty() || text.size() > kLongestZoneName || text.startsWith(u'/') || text.startsWith(u'-'))
        return false;
    // No dot is accepted, so "../x" fails here. What passes is plain ASCII, which `toLatin1` keeps
    // unchanged.
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'/' || c == u'_'
            || c == u'-' || c == u'+' || c == u':';
    });
}

} // namespace

QTimeZone askerZone(const QString &timeZone)
{
    if (!looksLikeZoneName(timeZone))
        return QTimeZone::utc();
    const QTimeZone zone(timeZone.toLatin1());
    return zone.isValid() ? zone : QTimeZone::utc();
}

} // namespace fenlark::localbackend::assistant
