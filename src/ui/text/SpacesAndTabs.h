#pragma once

#include <QString>

namespace fenlark::ui::text {

// `text` without the spaces and tabs at either end; other white space (line breaks, no-break
// spaces) stays, as typed names and searches keep it.
QString trimmedSpacesAndTabs(const QString &text);

} // namespace fenlark::ui::text
