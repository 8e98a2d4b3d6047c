/*
 * Keeps an ordered list of positive tokens, the newest last.
 */
#include "shell/MacEscapeStack.h"

namespace fenlark::shell {

MacEscapeStack::MacEscapeStack(QObject *parent)
    : QObject(parent)
{
}

void MacEscapeStack::push(int token)
{
    if (token <= 0)
        return;
    // A token pushed again moves to the end: 1, 2 and then 1 gives 2, 1.
    m_tokens.removeAll(token);
    m_tokens.append(token);
    Q_EMIT tokensChanged();
}

void MacEscapeStack::remove(int token)
{
    if (m_tokens.removeAll(token) > 0)
        Q_EMIT tokensChanged();
}

} // namespace fenlark::shell
