/*
 * Keeps the set of tokens that are showing; a repeated token is held once, and removing an unknown
 * one sends no signal.
 */
#include "shell/MacToastActivity.h"

namespace fenlark::shell {

MacToastActivity::MacToastActivity(QObject *parent)
    : QObject(parent)
{
}

void MacToastActivity::setShowing(const QUuid &token, bool on)
{
    if (on) {
        m_showing.insert(token);
        Q_EMIT showingChanged();
    } else if (m_showing.remove(token)) {
        Q_EMIT showingChanged();
    }
}

} // namespace fenlark::shell
