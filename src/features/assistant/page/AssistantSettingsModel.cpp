/*
 * Backs the settings view with values read from AssistantStore and sends its changes there. Each
 * request follows one pattern: set a flag or pending value, signal, call the store, then undo the
 * mark in the callback and signal again. Settings and status are read from the store on demand,
 * while the remembered items are held here and turned into rows by refreshMemories. The settings
 * feed is followed from construction until leave.
 */
#include "features/assistant/page/AssistantSettingsModel.h"

#include "features/assistant/rules/PanelRules.h"
#include "features/assistant/store/AssistantStore.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace fenlark::assistant {

namespace {
// Gives the strings below the translation context "AssistantSettings", which differs from the
// model's class name; changing it would detach existing translations.
struct AssistantSettingsModelTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantSettings)
};
} // namespace

AssistantSettingsModel::AssistantSettingsModel(AssistantStore &store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
    using listmodel::field;
    using Row = AssistantMemoryRow;
    // Has to exist before loadMemories runs, because refreshMemories writes into it. The role
    // names are what delegates bind to.
    m_memoryRows = std::make_unique<listmodel::KeyedList<Row>>(
        listmodel::KeyedList<Row>::Roles{{"key", field<&Row::key>},
                                         {"text", field<&Row::text>},
                                         {"deleteLabel", field<&Row::deleteLabel>},
                                         {"deletable", field<&Row::deletable>},
                                         {"dividerAbove", field<&Row::dividerAbove>}},
        this);
    connect(&m_store, &AssistantStore::settingsChanged, this, &AssistantSettingsModel::changed);
    connect(&m_store, &AssistantStore::statusChanged, this, &AssistantSettingsModel::changed);
    m_store.followSettings();
    loadMemories();
}

AssistantSettingsModel::~AssistantSettingsModel()
{
    leave();
}

void AssistantSettingsModel::leave()
{
    // The exchange lets only the first call through, so an explicit leave followed by the
    // destructor unfollows once.
    if (!std::exchange(m_following, false))
        return;
    m_store.unfollowSettings();
}

bool AssistantSettingsModel::isLoading() const
{
    // Settings already held count as loaded even if a later load failed, so this and loadFailed
    // are then both false.
    return !m_store.settings() && !m_store.settingsLoadFailed();
}

bool AssistantSettingsModel::loadFailed() const
{
    return !m_store.settings() && m_store.settingsLoadFailed();
}

QString AssistantSettingsModel::usageText() const
{
    // Until a status has arrived, usage is worded from 0 used and a limit of 0.
    const auto &status = m_store.status();
    return panel::usageText(status ? status->messagesUsed : 0, status ? status->messageLimit : 0);
}

bool AssistantSettingsModel::autoApply() const
{
    // While a change is under way the requested value is shown, so the switch does not jump back
    // before the store answers. Without settings it reads as off.
    if (m_pendingAutoApply)
        return *m_pendingAutoApply;
    return m_store.settings() && m_store.settings()->appliesLowRisk();
}

bool AssistantSettingsModel::autoApplyEnabled() const
{
    return m_store.mayChangeData() && !m_pendingAutoApply;
}

QString AssistantSettingsModel::autoApplyText() const
{
    if (m_store.mayChangeData())
        return AssistantSettingsModelTexts::tr("Apply low-risk changes without asking: confirming or renaming recurring bills, fixing a bill\u2019s kind or "
                         "amount, creating or updating savings goals. Undo stays on the card for 7 days.");
    return AssistantSettingsModelTexts::tr("You have view-only access, so Fenlark Intelligence can't change anything for you.");
}

bool AssistantSettingsModel::weeklyNote() const
{
    if (m_pendingWeeklyNote)
        return *m_pendingWeeklyNote;
    return m_store.settings() && m_store.settings()->weeklyNote;
}

QString AssistantSettingsModel::clearLabel() const
{
    return m_clearing ? AssistantSettingsModelTexts::tr("Clearing\u2026") : AssistantSettingsModelTexts::tr("Clear all");
}

void AssistantSettingsModel::retry()
{
    m_store.subscribeSettings();
}

void AssistantSettingsModel::askToTurnOff()
{
    m_confirmingTurnOff = true;
    Q_EMIT changed();
}

void AssistantSettingsModel::cancelTurnOff()
{
    m_confirmingTurnOff = false;
    Q_EMIT changed();
}

void AssistantSettingsModel::turnOff()
{
    m_confirmingTurnOff = false;
    if (m_turningOff)
        return;
    // isOn is the reverse of this flag, so it reads false only while the consent request is under
    // way, whatever the answer.
    m_turningOff = true;
    Q_EMIT changed();
    // The answer may come after the model is gone; the QPointer is then null and the callback does
    // nothing.
    QPointer<AssistantSettingsModel> self(this);
    m_store.setConsent(false, true, [self](bool) {
        if (!self)
            return;
        self->m_turningOff = false;
        Q_EMIT self->changed();
    });
}

void AssistantSettingsModel::setAutoApply(bool on)
{
    // One change at a time: a second is ignored until the first is answered, and setting the value
    // already shown sends nothing.
    if (m_pendingAutoApply || on == autoApply())
        return;
    m_pendingAutoApply = on;
    m_autoApplyFailed = false;
    Q_EMIT changed();
    QPointer<AssistantSettingsModel> self(this);
    // Each of the two setters fills only its own argument and passes nullopt for the other
    // setting.
    m_store.updateSettings(on ? QStringLiteral("low") : QStringLiteral("off"), std::nullopt, [self](bool ok) {
        if (!self)
            return;
        // Dropping the pending value makes autoApply read the store again, so a failed change
        // falls back to the stored setting and raises the failure flag.
        self->m_pendingAutoApply.reset();
        self->m_autoApplyFailed = !ok;
        Q_EMIT self->changed();
    });
}

void AssistantSettingsModel::setWeeklyNote(bool on)
{
    // Same guard as in setAutoApply, but with its own pending value, so both settings can be
    // changing at once.
    if (m_pendingWeeklyNote || on == weeklyNote())
        return;
    m_pendingWeeklyNote = on;
    m_weeklyNoteFailed = false;
    Q_EMIT changed();
    QPointer<AssistantSettingsModel> self(this);
    m_store.updateSettings(std::nullopt, on, [self](bool ok) {
        if (!self)
            return;
        self->m_pendingWeeklyNote.reset();
        self->m_weeklyNoteFailed = !ok;
        Q_EMIT self->changed();
    });
}

void AssistantSettingsModel::loadMemories()
{
    // Cleared first, so that a repeated load after a failure reads as loading again.
    m_memoriesFailed = false;
    Q_EMIT changed();
    QPointer<AssistantSettingsModel> self(this);
    m_store.listMemories([self](std::optional<std::vector<AssistantMemory>> memories) {
        if (!self)
            return;
        // A failed reload keeps the list already held and reports nothing; the failure flag is set
        // only when there is no list to show.
        if (memories)
            self->m_memories = std::move(memories);
        else if (!self->m_memories)
            self->m_memoriesFailed = true;
        self->refreshMemories();
    });
}

void AssistantSettingsModel::deleteMemory(const QString &memoryId)
{
    // Ignores a repeated request for the same item, and any single deletion while the whole list
    // is being cleared.
    if (m_deleting.contains(memoryId) || m_clearing)
        return;
    m_deleting.insert(memoryId);
    refreshMemories();
    QPointer<AssistantSettingsModel> self(this);
    m_store.deleteMemory(memoryId, [self, memoryId](bool ok) {
        if (!self)
            return;
        self->m_deleting.remove(memoryId);
        // The item leaves the list only on success. On failure its id is out of m_deleting, so the
        // row comes back as deletable.
        if (ok && self->m_memories) {
            const std::string id = memoryId.toStdString();
            std::erase_if(*self->m_memories, [&id](const AssistantMemory &m) { return m.memoryId == id; });
        }
        self->refreshMemories();
    });
}

void AssistantSettingsModel::askToClear()
{
    m_confirmingClear = true;
    Q_EMIT changed();
}

void AssistantSettingsModel::cancelClear()
{
    m_confirmingClear = false;
    Q_EMIT changed();
}

void AssistantSettingsModel::clearMemories()
{
    m_confirmingClear = false;
    if (m_clearing)
        return;
    m_clearing = true;
    // Rebuilds the rows with m_clearing set, which makes every row undeletable until the answer.
    refreshMemories();
    QPointer<AssistantSettingsModel> self(this);
    m_store.clearMemories([self](bool ok) {
        if (!self)
            return;
        self->m_clearing = false;
        // An empty list, not an absent one: memoriesEmpty becomes true, whereas nullopt would read
        // as loading.
        if (ok)
            self->m_memories = std::vector<AssistantMemory>{};
        self->refreshMemories();
    });
}

// Rebuilds all rows from m_memories and the deletion flags, so it has to run after a change to
// either. With no list loaded the rows are empty.
void AssistantSettingsModel::refreshMemories()
{
    std::vector<AssistantMemoryRow> rows;
    if (m_memories)
        for (const AssistantMemory &memory : *m_memories) {
            const QString text = QString::fromStdString(memory.text);
            const QString id = QString::fromStdString(memory.memoryId);
            // The last value is the divider: rows is still empty for the first item, so three
            // items get false, true, true.
            rows.push_back({id, text, AssistantSettingsModelTexts::tr("Delete \u201C%1\u201D").arg(text), !m_deleting.contains(id) && !m_clearing,
                            !rows.empty()});
        }
    m_memoryRows->setRows(std::move(rows));
    Q_EMIT changed();
}

} // namespace fenlark::assistant
