#pragma once

#include <QString>
#include <QTimeZone>

namespace fenlark::localbackend::assistant {

// The zone an asker's time zone text names: an IANA name or alias ("America/New_York",
// "Etc/UTC", "UTC", "Etc/GMT+5") or an offset ("UTC+05:30", what the app sends for a zone it
// cannot name). A question is never refused for its zone: a text that names none counts as UTC.
// Only plain zone names are looked up, so the text never leads the zone database to a file
// outside it.
QTimeZone askerZone(const QString &timeZone);

} // namespace fenlark::localbackend::assistant
