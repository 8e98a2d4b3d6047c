/*
 * The two page writes edit a copy of the held state and hand it to setState, so one call raises at
 * most one `changed`, and none when the edit made no difference.
 */
#include "features/inbox/queue/page/InboxQueueStateHolder.h"

namespace fenlark::inbox {

InboxQueueStateHolder::InboxQueueStateHolder(QObject *parent)
    : QObject(parent)
{
}

void InboxQueueStateHolder::setState(InboxQueueState state)
{
    if (state == m_state)
        return;
    // The new value is stored before the signal, so a slot that reads state() already sees it.
    m_state = std::move(state);
    Q_EMIT changed();
}

void InboxQueueStateHolder::clearSelection()
{
    InboxQueueState next = m_state;
    next.selectedIds.clear();
    setState(std::move(next));
}

void InboxQueueStateHolder::applyCreatedCategory(const QString &itemId, int lineIndex, const QString &categoryId)
{
    InboxQueueState next = m_state;
    next.applyCreatedCategory(itemId.toStdString(), lineIndex, categoryId.toStdString());
    setState(std::move(next));
}

} // namespace fenlark::inbox
