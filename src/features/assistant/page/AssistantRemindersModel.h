#pragma once

#include "features/assistant/records/IntelligenceLists.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace fenlark::assistant {

class IntelligenceStore;

struct IntelligenceReminderListRow
{
    QString key;
    QString when;
    QString text;
    bool dividerAbove = false;
    bool operator==(const IntelligenceReminderListRow &) const = default;
};

// The reminders sub-view: the user's pending reminders, loaded when it opens, each cancellable.
class IntelligenceRemindersModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit IntelligenceRemindersModel(IntelligenceStore &store, QObject *parent = nullptr);
    ~IntelligenceRemindersModel() override;

    bool isLoading() const { return !m_reminders; }
    bool isEmpty() const { return m_reminders && m_reminders->empty(); }
    QString emptyText() const;
    listmodel::KeyedListModel *rows() const { return m_rows.get(); }

    Q_INVOKABLE void cancel(const QString &reminderId);

Q_SIGNALS:
    void changed();

private:
    void refresh();

    IntelligenceStore &m_store;
    std::optional<std::vector<IntelligenceReminderRow>> m_reminders;
    std::unique_ptr<listmodel::KeyedList<IntelligenceReminderListRow>> m_rows;
};

} // namespace fenlark::assistant
