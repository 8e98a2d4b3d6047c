/*
 * Holds the list of remembered facts and turns it into rows for the view. Loading, deleting and
 * clearing all go through the assistant and answer in callbacks; these change the stored list or
 * the busy marks and then rebuild the rows with showRows(). The rows are derived, so a change to
 * the list or to a busy mark needs that call to become visible. Callbacks hold guarded pointers
 * because the section may be gone when the answer comes.
 */
#include "features/settings/assistant/page/AssistantMemoryModel.h"

#include "features/assistant/exports/Assistant.h"
#include "platform/listmodel/KeyedList.h"
#include "shell/SettingsToaster.h"

#include <algorithm>
#include <optional>

namespace fenlark::settings {

namespace {

struct MemoryRow
{
    QString key;
    QString memoryId;
    QString text;
    QString deleteLabel;
    bool isDeleting = false;

    bool operator==(const MemoryRow &) const = default;
};

using Memory = assistant::Assistant::Memory;

} // namespace

// Lives here so that the header needs neither the row type nor the assistant's own types.
struct AssistantMemoryModel::State
{
    // None until the first list came.
    std::optional<std::vector<Memory>> memories;
    // Two facts may share an id: the rows are keyed by their place as well.
    listmodel::KeyedList<MemoryRow> rows{{{"key", listmodel::field<&MemoryRow::key>},
                                          {"memoryId", listmodel::field<&MemoryRow::memoryId>},
                                          {"text", listmodel::field<&MemoryRow::text>},
                                          {"deleteLabel", listmodel::field<&MemoryRow::deleteLabel>},
                                          {"isDeleting", listmodel::field<&MemoryRow::isDeleting>}},
                                         [](const MemoryRow &row) -> listmodel::ListKey { return row.key; }};
};

AssistantMemoryModel::AssistantMemoryModel(QObject *parent)
    : QObject(parent)
    , m_state(std::make_unique<State>())
{
}

// Defined here because the unique_ptr can destroy State only where that type is complete.
AssistantMemoryModel::~AssistantMemoryModel() = default;

void AssistantMemoryModel::setAssistant(assistant::Assistant *assistant)
{
    if (assistant == m_assistant)
        return;
    m_assistant = assistant;
    Q_EMIT changed();
}

void AssistantMemoryModel::setToaster(shell::SettingsToaster *toaster)
{
    m_toaster = toaster;
    Q_EMIT changed();
}

AssistantMemoryModel::Body AssistantMemoryModel::body() const
{
    // The stored list is asked first, so a reload keeps showing the old rows instead of the
    // loading state. No list yet and an empty list are different: the first is Loading or Failed,
    // the second Empty.
    if (m_state->memories)
        return m_state->memories->empty() ? Body::Empty : Body::Listed;
    return m_loadFailed ? Body::Failed : Body::Loading;
}

listmodel::KeyedListModel *AssistantMemoryModel::memories() const
{
    // The list lives in State as long as the model does, so this address never changes and only
    // the rows inside it do.
    return &m_state->rows;
}

void AssistantMemoryModel::showRows()
{
    std::vector<MemoryRow> rows;
    if (m_state->memories) {
        int place = 0;
        // Two facts with the id "a" in the first two places get the keys "a#0" and "a#1". While
        // everything is being cleared each row counts as deleting, otherwise just those whose id
        // is in m_deleting.
        for (const Memory &m : *m_state->memories)
            rows.push_back({QStringLiteral("%1#%2").arg(m.memoryId).arg(place++), m.memoryId, m.text,
                            tr("Delete “%1”").arg(m.text), m_isClearing || m_deleting.count(m.memoryId) > 0});
    }
    m_state->rows.setRows(std::move(rows));
    Q_EMIT changed();
}

void AssistantMemoryModel::failed()
{
    // A list on screen stays as it is; only an empty screen says the load failed.
    if (!m_state->memories)
        m_loadFailed = true;
    Q_EMIT changed();
}

void AssistantMemoryModel::load()
{
    // Forgets an earlier failure, so that a retry without a list shows Loading again.
    m_loadFailed = false;
    Q_EMIT changed();
    if (!m_assistant)
        return failed();
    QPointer<AssistantMemoryModel> self(this);
    m_assistant->listMemories([self](std::optional<std::vector<Memory>> memories) {
        if (!self)
            return;
        // None means the load failed; an empty vector is a good answer and leads to Empty.
        if (!memories)
            return self->failed();
        self->m_state->memories = std::move(*memories);
        self->showRows();
    });
}

void AssistantMemoryModel::remove(const QString &memoryId)
{
    // One deletion per id at a time, and none during a clear. Different ids may be deleted side by
    // side.
    if (!m_assistant || m_isClearing || m_deleting.count(memoryId) > 0)
        return;
    // Marked before the rows are rebuilt, so that the row shows as deleting at once.
    m_deleting.insert(memoryId);
    showRows();
    QPointer<AssistantMemoryModel> self(this);
    QPointer<shell::SettingsToaster> toaster(m_toaster);
    m_assistant->deleteMemory(memoryId, [self, toaster, memoryId](bool deleted) {
        if (!deleted && toaster)
            toaster->show(tr("Couldn't delete"), tr("Please try again."), true);
        if (!self)
            return;
        auto &memories = self->m_state->memories;
        // Removes each fact with this id, so facts sharing an id leave together. A failed deletion
        // keeps them.
        if (deleted && memories)
            memories->erase(std::remove_if(memories->begin(), memories->end(),
                                           [&memoryId](const Memory &m) { return m.memoryId == memoryId; }),
                            memories->end());
        // Unmarked after either answer and before the rebuild; a row that stayed can then be
        // deleted again.
        self->m_deleting.erase(memoryId);
        self->showRows();
    });
}

void AssistantMemoryModel::askClear()
{
    if (m_isClearing || m_isConfirmingClear)
        return;
    m_isConfirmingClear = true;
    Q_EMIT changed();
}

void AssistantMemoryModel::keep()
{
    if (!m_isConfirmingClear)
        return;
    m_isConfirmingClear = false;
    Q_EMIT changed();
}

void AssistantMemoryModel::clearAll()
{
    // Runs only after askClear() has opened the confirmation, and keep() closes it again without
    // clearing.
    if (!m_isConfirmingClear || m_isClearing || !m_assistant)
        return;
    m_isConfirmingClear = false;
    m_isClearing = true;
    showRows();
    QPointer<AssistantMemoryModel> self(this);
    QPointer<shell::SettingsToaster> toaster(m_toaster);
    m_assistant->clearMemories([self, toaster](bool cleared) {
        if (!cleared && toaster)
            toaster->show(tr("Couldn't delete"), tr("Please try again."), true);
        if (!self)
            return;
        // An empty vector rather than none, so that body() says Empty and not Loading. After a
        // failure the old list stays and its rows lose their busy mark.
        if (cleared)
            self->m_state->memories = std::vector<Memory>();
        self->m_isClearing = false;
        self->showRows();
    });
}

shell::SettingsToaster *AssistantMemoryModel::toaster() const
{
    return m_toaster;
}

assistant::Assistant *AssistantMemoryModel::assistant() const
{
    return m_assistant;
}

} // namespace fenlark::settings
