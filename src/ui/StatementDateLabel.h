#pragma once

#include <QString>

namespace fenlark::ui {

// A statement's "yyyy-MM-dd" date in the user's locale's abbreviated date style, read and
// written in UTC ("Jun 5, 2025" in English); a text that does not read as such a date comes
// back unchanged. Safe to use from any thread.
QString statementDateLabel(const QString &date);

} // namespace fenlark::ui
