/*
 * Carries the exported Assistant interface over to AssistantStore and holds no assistant state of
 * its own. Requests go straight to the store with their completion callbacks, queries read the
 * store's present state, and the store's signals are passed on under the interface's names. The
 * work done here is translation: between the two sets of types, from std::string to QString, and
 * from missing data to an empty optional.
 */
#include "features/assistant/AssistantAdapter.h"

#include "features/assistant/AssistantMonthKey.h"
#include "features/assistant/store/AssistantStore.h"

namespace fenlark::assistant {

AssistantAdapter::AssistantAdapter(AssistantStore &store, bool onThisComputer, QObject *parent)
    : Assistant(parent)
    , m_store(store)
    , m_onThisComputer(onThisComputer)
{
    connect(&m_store, &AssistantStore::statusChanged, this, &Assistant::statusChanged);
    connect(&m_store, &AssistantStore::respondingChanged, this, &Assistant::respondingChanged);
    // The store's settings are called behaviour in the interface, so listeners should call
    // behaviour() again on this signal.
    connect(&m_store, &AssistantStore::settingsChanged, this, &Assistant::behaviourChanged);
}

bool AssistantAdapter::isAvailable() const
{
    return m_store.isAvailable();
}

bool AssistantAdapter::isTurnedOn() const
{
    // The order matters: status() is dereferenced only once isAvailable() is true, so availability
    // has to imply a status that is present.
    return m_store.isAvailable() && m_store.status()->state != "consent_required";
}

void AssistantAdapter::askAbout(AskAbout kind, const QString &id, const QString &label)
{
    // The cast goes by number, so both enums must give the same kind the same value. A kind added
    // to or moved in one needs the same change in the other.
    m_store.askAbout({static_cast<AssistantFocus::Kind>(static_cast<int>(kind)), id, label});
}

QString AssistantAdapter::transactionLabel(const QString &title, const QString &date) const
{
    // The interface marks a missing date with an empty string, the label function with an empty
    // optional.
    return assistantFocusLabel(title, date.isEmpty() ? std::nullopt : std::optional<QString>(date));
}

void AssistantAdapter::open(const QString &page)
{
    m_store.setOpenRequest(AssistantStore::OpenRequest::make(page));
}

void AssistantAdapter::setConsent(bool enabled, Done done)
{
    m_store.setConsent(enabled, !enabled, std::move(done));
}

void AssistantAdapter::deleteAllData(Done done)
{
    m_store.deleteAllData(std::move(done));
}

void AssistantAdapter::updateSettings(std::optional<bool> autoApplyLowRisk, std::optional<bool> weeklyNote, Done done)
{
    // An unset choice stays unset, so only true and false become "low" and "off".
    std::optional<QString> autoApply;
    if (autoApplyLowRisk)
        autoApply = *autoApplyLowRisk ? QStringLiteral("low") : QStringLiteral("off");
    m_store.updateSettings(autoApply, weeklyNote, std::move(done));
}

void AssistantAdapter::clearMemories(Done done)
{
    m_store.clearMemories(std::move(done));
}

std::optional<Assistant::Status> AssistantAdapter::status() const
{
    // No status is reported as an empty optional, so callers can tell it from a status with zero
    // messages used.
    if (!m_store.status())
        return std::nullopt;
    const AssistantStatus &status = *m_store.status();
    return Status{QString::fromStdString(status.state), status.canApplyChanges, status.messagesUsed, status.messageLimit};
}

bool AssistantAdapter::isResponding() const
{
    return m_store.isResponding();
}

std::optional<Assistant::Behaviour> AssistantAdapter::behaviour() const
{
    if (!m_store.settings())
        return std::nullopt;
    return Behaviour{m_store.settings()->appliesLowRisk(), m_store.settings()->weeklyNote};
}

bool AssistantAdapter::behaviourLoadFailed() const
{
    return m_store.settingsLoadFailed();
}

void AssistantAdapter::followBehaviour()
{
    m_store.followSettings();
}

void AssistantAdapter::stopFollowingBehaviour()
{
    m_store.unfollowSettings();
}

void AssistantAdapter::listMemories(std::function<void(std::optional<std::vector<Memory>>)> done)
{
    // The callback captures only `done`, not this adapter, so it does not depend on the adapter
    // still existing when the list arrives.
    m_store.listMemories([done = std::move(done)](std::optional<std::vector<AssistantMemory>> memories) {
        // A missing list is passed on as missing, which keeps it distinct from a list with no
        // memories.
        if (!memories)
            return done(std::nullopt);
        std::vector<Memory> out;
        out.reserve(memories->size());
        for (const AssistantMemory &m : *memories)
            out.push_back({QString::fromStdString(m.memoryId), QString::fromStdString(m.text)});
        done(std::move(out));
    });
}

void AssistantAdapter::deleteMemory(const QString &memoryId, Done done)
{
    m_store.deleteMemory(memoryId, std::move(done));
}

} // namespace fenlark::assistant
