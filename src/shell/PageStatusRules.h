#pragma once

#include "navigation/RailStatus.h"

#include <QString>
#include <QStringView>

#include <optional>

// What every status rule of the sidebar shares. Each section's rule lives with its feature and is
// registered with its store's descriptor, or as a rule of the facade's data alone.
namespace fenlark::shell::status {

using navigation::RailStatus;

// `sentence` ("%1 left") with the compact amount, and with its whole form as the label where
// that differs.
RailStatus amountStatus(double amount, const QString &sentence, RailStatus::Tone tone);
RailStatus plainStatus(QString text, RailStatus::Tone tone);
// "1" to "12" give the month's number; anything else none.
std::optional<int> monthNumber(QStringView text);

// "2024-02" gives "2024-02-29"; a key that does not parse gives the key followed by "-31".
QString lastDayOfMonth(const QString &monthKey);

} // namespace fenlark::shell::status
