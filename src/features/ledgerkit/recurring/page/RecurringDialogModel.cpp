/*
 * Holds one dialog's content and runs the caller's actions from the event loop. Showing fills the
 * buttons, then the values, and then announces a new sheet; presses, close and Escape take an
 * action from the current content and queue it.
 */
#include "features/ledgerkit/recurring/page/RecurringDialogModel.h"

#include <QMetaObject>

namespace fenlark::recurring {

RecurringDialogModel::RecurringDialogModel(QObject *parent)
    : SectionObject(parent)
    , m_buttons(new RecurringDialogButtons(this))
{
}

RecurringDialogModel::~RecurringDialogModel() = default;

void RecurringDialogModel::show(Content content)
{
    // Decided before m_content is overwritten, as it needs the old key; an update under the same
    // key sends no openChanged().
    const bool reopened = !m_open || content.key != m_content.key;
    m_buttons->setButtons(std::move(content.buttons));
    m_content = std::move(content);
    m_open = true;
    // The buttons are in place before a new sheet reads them.
    set({.accessibilityId = m_content.accessibilityId,
         .title = m_content.title,
         .message = m_content.message,
         .dialogWidth = m_content.width,
         .showsClose = m_content.showsClose,
         .hasCloseButton = m_content.showsClose && bool(m_content.onClose)});
    if (reopened)
        Q_EMIT openChanged();
}

void RecurringDialogModel::hide()
{
    if (!m_open)
        return;
    m_open = false;
    Q_EMIT openChanged();
}

void RecurringDialogModel::press(int row)
{
    if (m_open)
        runLater(m_buttons->actionAt(row));
}

void RecurringDialogModel::close()
{
    if (m_open && values().hasCloseButton)
        runLater(m_content.onClose);
}

void RecurringDialogModel::escape()
{
    if (!m_open)
        return;
    // Both actions may be queued; the cancel action then runs before onClose.
    runLater(m_buttons->cancelAction());
    close();
}

void RecurringDialogModel::runLater(std::function<void()> action)
{
    // With this object as context, a queued action is dropped if the model is destroyed first.
    if (action)
        QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}

} // namespace fenlark::recurring
