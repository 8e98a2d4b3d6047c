/*
 * Keeps the tokens in a list whose last entry is the newest.
 */
#include "shell/EscapeStack.h"

namespace fenlark::shell {

EscapeStack::EscapeStack(QObject *parent)
    : QObject(parent)
{
}

void EscapeStack::push(int token)
{
    // newest() returns 0 for an empty stack, so 0 cannot be a token.
    if (token <= 0)
        return;
    // Taking out the old entry first turns a repeated push into a move: 1, 2, 3 becomes 2, 3, 1
    // after push(1).
    m_tokens.removeAll(token);
    m_tokens.append(token);
    Q_EMIT tokensChanged();
}

void EscapeStack::remove(int token)
{
    if (m_tokens.removeAll(token) > 0)
        Q_EMIT tokensChanged();
}

} // namespace fenlark::shell
