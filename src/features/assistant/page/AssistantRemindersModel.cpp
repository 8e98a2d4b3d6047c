#include "features/assistant/page/IntelligenceRemindersModel.h"

#include "features/assistant/store/IntelligenceStore.h"

#include <QCoreApplication>
#include <QPointer>

namespace fenlark::assistant {

namespace {
struct IntelligenceRemindersModelTexts
{
    Q_DECLARE_TR_FUNCTIONS(IntelligenceReminders)
};
} // namespace

IntelligenceRemindersModel::IntelligenceRemindersModel(IntelligenceStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    using listmodel::field;
    using Row = IntelligenceReminderListRow;
    m_rows = std::make_unique<listmodel::KeyedList<Row>>(
        listmodel::KeyedList<Row>::Roles{{"key", field<&Row::key>}, {"when", field<&Row::when>}, {"text", field<&Row::text>},
                                         {"dividerAbove", field<&Row::dividerAbove>}},
        this);
    QPointer<IntelligenceRemindersModel> self(this);
    m_store.loadReminders([self](std::vector<IntelligenceReminderRow> rows) {
        if (!self)
            return;
        self->m_reminders = std::move(rows);
        self->refresh();
    });
}

IntelligenceRemindersModel::~IntelligenceRemindersModel() = default;

QString IntelligenceRemindersModel::emptyText() const
{
    return IntelligenceRemindersModelTexts::tr("No reminders yet. Ask something like \u201CRemind me on the 1st to set up next month\u2019s budgets.\u201D");
}

void IntelligenceRemindersModel::cancel(const QString &reminderId)
{
    QPointer<IntelligenceRemindersModel> self(this);
    m_store.cancelReminder(reminderId, [self, reminderId](bool ok) {
        if (!self || !ok || !self->m_reminders)
            return;
        const std::string id = reminderId.toStdString();
        std::erase_if(*self->m_reminders, [&id](const IntelligenceReminderRow &row) { return row.reminderId == id; });
        self->refresh();
    });
}

void IntelligenceRemindersModel::refresh()
{
    std::vector<IntelligenceReminderListRow> rows;
    if (m_reminders)
        for (const IntelligenceReminderRow &r : *m_reminders)
            rows.push_back({QString::fromStdString(r.reminderId), QString::fromStdString(r.when), QString::fromStdString(r.text),
                            !rows.empty()});
    m_rows->setRows(std::move(rows));
    Q_EMIT changed();
}

} // namespace fenlark::assistant
