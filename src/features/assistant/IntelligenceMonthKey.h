#pragma once

#include <QDateTime>
#include <QString>

namespace fenlark::assistant {

// "yyyy-MM" of the instant in UTC: the assistant's monthly allowance turns over at midnight
// UTC, not at the user's local midnight.
QString intelligenceUTCMonthKey(const QDateTime &instant);

} // namespace fenlark::assistant
