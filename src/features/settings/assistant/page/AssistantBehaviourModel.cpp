/*
 * Joins the assistant's live behaviour settings to two switches and their saves. Shown values come
 * from the assistant unless a save is pending, when the pending value wins; once the answer comes,
 * the pending value is dropped and the assistant is read again. One signal announces changes to
 * all properties, so state is set before it is emitted. Following starts and stops with the
 * block's visibility and moves along when the assistant is replaced.
 */
#include "features/settings/assistant/page/AssistantBehaviourModel.h"

#include "features/assistant/exports/Assistant.h"
#include "shell/SettingsToaster.h"

namespace fenlark::settings {

AssistantBehaviourModel::AssistantBehaviourModel(QObject *parent)
    : QObject(parent)
{
}

AssistantBehaviourModel::~AssistantBehaviourModel()
{
    // Ends the following if the block is destroyed while still showing.
    disappeared();
}

void AssistantBehaviourModel::setAssistant(assistant::Assistant *assistant)
{
    if (assistant == m_assistant)
        return;
    // Remembered first, because disappeared() clears the flag. That call must also come before the
    // pointer changes, so that the old assistant is the one told to stop.
    const bool follows = m_follows;
    disappeared();
    disconnect(m_behaviour);
    m_assistant = assistant;
    if (assistant)
        m_behaviour = connect(assistant, &assistant::Assistant::behaviourChanged, this, &AssistantBehaviourModel::changed);
    // A block already on screen goes on following, now with the new assistant.
    if (follows)
        appeared();
    Q_EMIT changed();
}

void AssistantBehaviourModel::setToaster(shell::SettingsToaster *toaster)
{
    m_toaster = toaster;
    Q_EMIT changed();
}

void AssistantBehaviourModel::setCanApplyChanges(bool can)
{
    if (can == m_canApplyChanges)
        return;
    m_canApplyChanges = can;
    Q_EMIT changed();
}

bool AssistantBehaviourModel::hasSettings() const
{
    return m_assistant && m_assistant->behaviour();
}

bool AssistantBehaviourModel::loadFailed() const
{
    // Settings already at hand outrank a failed load, so the failure shows only when there is
    // nothing else to show.
    return !hasSettings() && m_assistant && m_assistant->behaviourLoadFailed();
}

bool AssistantBehaviourModel::autoApplyOn() const
{
    if (m_pendingAutoApply)
        return *m_pendingAutoApply;
    return hasSettings() && m_assistant->behaviour()->autoApplyLowRisk;
}

bool AssistantBehaviourModel::weeklyNoteOn() const
{
    if (m_pendingWeeklyNote)
        return *m_pendingWeeklyNote;
    return hasSettings() && m_assistant->behaviour()->weeklyNote;
}

void AssistantBehaviourModel::appeared()
{
    // Set even without an assistant, so that one arriving later is followed at once by
    // setAssistant().
    m_follows = true;
    if (m_assistant)
        m_assistant->followBehaviour();
}

void AssistantBehaviourModel::disappeared()
{
    if (m_follows && m_assistant)
        m_assistant->stopFollowingBehaviour();
    m_follows = false;
}

void AssistantBehaviourModel::saveAutoApply(bool on)
{
    if (autoApplyDisabled() || !m_assistant)
        return;
    // Set before the signal, so that readers see the new value and the disabled switch together.
    // With off stored and on chosen, autoApplyOn() is true until the answer; after a failed save
    // it reads off again.
    m_pendingAutoApply = on;
    Q_EMIT changed();
    QPointer<AssistantBehaviourModel> self(this);
    // The toast comes even when the block has gone meanwhile.
    QPointer<shell::SettingsToaster> toaster(m_toaster);
    m_assistant->updateSettings(on, std::nullopt, [self, toaster](bool saved) {
        if (!saved && toaster)
            toaster->show(tr("Couldn't save"), tr("Please try again."), true);
        if (!self)
            return;
        // Cleared on success and failure alike, otherwise the switch would stay disabled.
        self->m_pendingAutoApply.reset();
        Q_EMIT self->changed();
    });
}

void AssistantBehaviourModel::saveWeeklyNote(bool on)
{
    // Unlike the other switch, this one does not depend on canApplyChanges; only its own running
    // save blocks it.
    if (weeklyNoteDisabled() || !m_assistant)
        return;
    m_pendingWeeklyNote = on;
    Q_EMIT changed();
    QPointer<AssistantBehaviourModel> self(this);
    QPointer<shell::SettingsToaster> toaster(m_toaster);
    // The other setting is passed as none, and each switch has its own pending value, so both
    // saves may run at the same time.
    m_assistant->updateSettings(std::nullopt, on, [self, toaster](bool saved) {
        if (!saved && toaster)
            toaster->show(tr("Couldn't update"), tr("Please try again."), true);
        if (!self)
            return;
        self->m_pendingWeeklyNote.reset();
        Q_EMIT self->changed();
    });
}

shell::SettingsToaster *AssistantBehaviourModel::toaster() const
{
    return m_toaster;
}

assistant::Assistant *AssistantBehaviourModel::assistant() const
{
    return m_assistant;
}

} // namespace fenlark::settings
