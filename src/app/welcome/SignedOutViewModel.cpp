/*
 * Stores the welcome screen's inputs and emits changed() only for a real difference, so writing an
 * equal value wakes no binding.
 */
#include "app/welcome/SignedOutViewModel.h"

namespace fenlark::app {

void SignedOutViewModel::setPresentedAuthMode(AuthSheetMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT changed();
}

void SignedOutViewModel::set(bool &field, bool value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

} // namespace fenlark::app
