/*
 * Keeps the loaded reminders as the one source for the view: the load's answer fills them, a
 * successful cancel removes from them, and both then rebuild the keyed rows through refresh. The
 * store answers through callbacks, so nothing changes on screen until an answer arrives.
 */
#include "features/assistant/page/AssistantRemindersModel.h"

#include "features/assistant/store/AssistantStore.h"

#include <QCoreApplication>
#include <QPointer>

namespace fenlark::assistant {

namespace {
struct AssistantRemindersModelTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantReminders)
};
} // namespace

AssistantRemindersModel::AssistantRemindersModel(AssistantStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    using listmodel::field;
    using Row = AssistantReminderListRow;
    // Made before the load starts, because refresh writes to it and the callback would find it
    // null if the store answered at once.
    m_rows = std::make_unique<listmodel::KeyedList<Row>>(
        listmodel::KeyedList<Row>::Roles{{"key", field<&Row::key>}, {"when", field<&Row::when>}, {"text", field<&Row::text>},
                                         {"dividerAbove", field<&Row::dividerAbove>}},
        this);
    // Becomes null when this model is destroyed, so an answer that comes later is dropped.
    QPointer<AssistantRemindersModel> self(this);
    m_store.loadReminders([self](std::vector<AssistantReminderRow> rows) {
        if (!self)
            return;
        self->m_reminders = std::move(rows);
        self->refresh();
    });
}

AssistantRemindersModel::~AssistantRemindersModel() = default;

QString AssistantRemindersModel::emptyText() const
{
    return AssistantRemindersModelTexts::tr("No reminders yet. Ask something like \u201CRemind me on the 1st to set up next month\u2019s budgets.\u201D");
}

void AssistantRemindersModel::cancel(const QString &reminderId)
{
    QPointer<AssistantRemindersModel> self(this);
    m_store.cancelReminder(reminderId, [self, reminderId](bool ok) {
        // A failed cancel keeps its row; there is also nothing to remove while no list has loaded.
        if (!self || !ok || !self->m_reminders)
            return;
        const std::string id = reminderId.toStdString();
        std::erase_if(*self->m_reminders, [&id](const AssistantReminderRow &row) { return row.reminderId == id; });
        self->refresh();
    });
}

void AssistantRemindersModel::refresh()
{
    std::vector<AssistantReminderListRow> rows;
    // The divider flag is read before its row is added, so three reminders get false, true, true.
    if (m_reminders)
        for (const AssistantReminderRow &r : *m_reminders)
            rows.push_back({QString::fromStdString(r.reminderId), QString::fromStdString(r.when), QString::fromStdString(r.text),
                            !rows.empty()});
    m_rows->setRows(std::move(rows));
    Q_EMIT changed();
}

} // namespace fenlark::assistant
