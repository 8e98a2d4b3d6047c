/*
 * Declares the row value and the model behind the reminders list, where one optional vector drives
 * both the state flags and the rows. The flags and the row contents change together in refresh,
 * which ends by emitting changed.
 */
#pragma once

#include "features/assistant/records/AssistantLists.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace fenlark::assistant {

class AssistantStore;

struct AssistantReminderListRow
{
    // The reminder's id, the same value that cancel takes.
    QString key;
    QString when;
    QString text;
    bool dividerAbove = false;
    bool operator==(const AssistantReminderListRow &) const = default;
};

// The reminders sub-view: the user's pending reminders, loaded when it opens, each cancellable.
class AssistantRemindersModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit AssistantRemindersModel(AssistantStore &store, QObject *parent = nullptr);
    ~AssistantRemindersModel() override;

    // Loading means no answer yet, while isEmpty needs a loaded list with nothing in it, so the
    // two are never true together.
    bool isLoading() const { return !m_reminders; }
    bool isEmpty() const { return m_reminders && m_reminders->empty(); }
    QString emptyText() const;
    listmodel::KeyedListModel *rows() const { return m_rows.get(); }

    Q_INVOKABLE void cancel(const QString &reminderId);

Q_SIGNALS:
    void changed();

private:
    void refresh();

    AssistantStore &m_store;
    // Unset until the load answers; an empty vector is a real result, so the two must stay
    // distinct.
    std::optional<std::vector<AssistantReminderRow>> m_reminders;
    std::unique_ptr<listmodel::KeyedList<AssistantReminderListRow>> m_rows;
};

} // namespace fenlark::assistant
