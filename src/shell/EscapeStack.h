#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {

// The order in which Escape closes things: each shown panel (or other Escape-sensitive piece)
// puts a token on the stack while it is on screen, and only the newest token's handler is
// enabled. The newest panel closes first; its token leaves with it and enables the one before.
// Main thread only.
class EscapeStack : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int newest READ newest NOTIFY tokensChanged FINAL)
    Q_PROPERTY(int count READ count NOTIFY tokensChanged FINAL)

public:
    explicit EscapeStack(QObject *parent = nullptr);

    // A fresh token, never handed out before by this stack; not on the stack yet.
    Q_INVOKABLE int newToken() { return ++m_lastToken; }
    // Moves the token to the top (it occurs at most once).
    Q_INVOKABLE void push(int token);
    Q_INVOKABLE void remove(int token);
    // 0 when the stack is empty.
    int newest() const { return m_tokens.isEmpty() ? 0 : m_tokens.last(); }
    int count() const { return static_cast<int>(m_tokens.size()); }
    const QList<int> &tokens() const { return m_tokens; }

Q_SIGNALS:
    void tokensChanged();

private:
    QList<int> m_tokens;
    int m_lastToken = 0;
};

} // namespace fenlark::shell
