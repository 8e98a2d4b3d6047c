/*
 * Forwards the exported assistant interface to one store, converting arguments where the two sides
 * differ. Availability and consent are read from the store on each call, so only the fixed
 * on-this-computer flag is kept here. Actions that take a callback move it into the store, and the
 * store's status signal is re-emitted as the interface's own.
 */
#include "features/assistant/IntelligenceAssistantAdapter.h"

#include "features/assistant/store/IntelligenceStore.h"

namespace fenlark::assistant {

IntelligenceAssistantAdapter::IntelligenceAssistantAdapter(IntelligenceStore &store, bool onThisComputer, QObject *parent)
    : IntelligenceAssistant(parent)
    , m_store(store)
    , m_onThisComputer(onThisComputer)
{
    connect(&m_store, &IntelligenceStore::statusChanged, this, &IntelligenceAssistant::statusChanged);
}

bool IntelligenceAssistantAdapter::isAvailable() const
{
    return m_store.isAvailable();
}

bool IntelligenceAssistantAdapter::isTurnedOn() const
{
    // The order matters: status() is dereferenced only once the store reports itself available.
    return m_store.isAvailable() && m_store.status()->state != "consent_required";
}

void IntelligenceAssistantAdapter::askAbout(AskAbout kind, const QString &id, const QString &label)
{
    // The cast goes by number (Transaction is 0, Goal is 4), so both enums must list their kinds
    // in the same order; a mismatch would still compile.
    m_store.askAbout({static_cast<IntelligenceFocus::Kind>(static_cast<int>(kind)), id, label});
}

void IntelligenceAssistantAdapter::open(const QString &page)
{
    m_store.setOpenRequest(IntelligenceStore::OpenRequest::make(page));
}

void IntelligenceAssistantAdapter::setConsent(bool enabled, Done done)
{
    // The second argument is the inverse of the first: turning on sends (true, false), turning off
    // (false, true).
    m_store.setConsent(enabled, !enabled, std::move(done));
}

void IntelligenceAssistantAdapter::deleteAllData(Done done)
{
    m_store.deleteAllData(std::move(done));
}

void IntelligenceAssistantAdapter::updateSettings(std::optional<bool> autoApplyLowRisk, std::optional<bool> weeklyNote, Done done)
{
    // Stays empty when the caller gave no choice, which keeps "not given" distinct from an
    // explicit "off".
    std::optional<QString> autoApply;
    if (autoApplyLowRisk)
        autoApply = *autoApplyLowRisk ? QStringLiteral("low") : QStringLiteral("off");
    m_store.updateSettings(autoApply, weeklyNote, std::move(done));
}

void IntelligenceAssistantAdapter::clearMemories(Done done)
{
    m_store.clearMemories(std::move(done));
}

} // namespace fenlark::assistant
