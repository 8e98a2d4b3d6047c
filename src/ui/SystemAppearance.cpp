/*
 * Defines the interface's destructor out of line, leaving the header its declaration.
 */
#include "ui/SystemAppearance.h"

namespace fenlark::ui {

SystemAppearance::~SystemAppearance() = default;

} // namespace fenlark::ui
