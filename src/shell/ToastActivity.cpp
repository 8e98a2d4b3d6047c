/*
 * Keeps the set of toast tokens; adding one that is already there changes nothing in the set but
 * still notifies.
 */
#include "shell/ToastActivity.h"

namespace fenlark::shell {

ToastActivity::ToastActivity(QObject *parent)
    : QObject(parent)
{
}

void ToastActivity::setShowing(const QUuid &token, bool on)
{
    if (on) {
        m_showing.insert(token);
        Q_EMIT showingChanged();
    } else if (m_showing.remove(token)) {
        Q_EMIT showingChanged();
    }
}

} // namespace fenlark::shell
