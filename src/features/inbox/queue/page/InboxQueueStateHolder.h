#pragma once

#include "features/inbox/queue/rules/InboxQueueState.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::inbox {

// The page's one copy of the queue's working state, shared by reference with the queue section
// and its rows: whoever writes it replaces the whole value, and every reader follows `changed`.
// Main thread only.
class InboxQueueStateHolder : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the inbox page.")

public:
    explicit InboxQueueStateHolder(QObject *parent = nullptr);

    const InboxQueueState &state() const { return m_state; }
    // Announces `changed` only when the value differs.
    void setState(InboxQueueState state);

    // The page's two writes: a filter change empties the selection; a category made for a row
    // lands on the line it was asked for.
    Q_INVOKABLE void clearSelection();
    Q_INVOKABLE void applyCreatedCategory(const QString &itemId, int lineIndex, const QString &categoryId);

Q_SIGNALS:
    void changed();

private:
    InboxQueueState m_state;
};

} // namespace fenlark::inbox
