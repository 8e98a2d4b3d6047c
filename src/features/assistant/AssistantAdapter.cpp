#include "features/assistant/IntelligenceAssistantAdapter.h"

#include "features/assistant/IntelligenceMonthKey.h"
#include "features/assistant/store/IntelligenceStore.h"

namespace fenlark::assistant {

IntelligenceAssistantAdapter::IntelligenceAssistantAdapter(IntelligenceStore &store, bool onThisComputer, QObject *parent)
    : IntelligenceAssistant(parent)
    , m_store(store)
    , m_onThisComputer(onThisComputer)
{
    connect(&m_store, &IntelligenceStore::statusChanged, this, &IntelligenceAssistant::statusChanged);
    connect(&m_store, &IntelligenceStore::respondingChanged, this, &IntelligenceAssistant::respondingChanged);
    connect(&m_store, &IntelligenceStore::settingsChanged, this, &IntelligenceAssistant::behaviourChanged);
}

bool IntelligenceAssistantAdapter::isAvailable() const
{
    return m_store.isAvailable();
}

bool IntelligenceAssistantAdapter::isTurnedOn() const
{
    return m_store.isAvailable() && m_store.status()->state != "consent_required";
}

void IntelligenceAssistantAdapter::askAbout(AskAbout kind, const QString &id, const QString &label)
{
    m_store.askAbout({static_cast<IntelligenceFocus::Kind>(static_cast<int>(kind)), id, label});
}

QString IntelligenceAssistantAdapter::transactionLabel(const QString &title, const QString &date) const
{
    return intelligenceFocusLabel(title, date.isEmpty() ? std::nullopt : std::optional<QString>(date));
}

void IntelligenceAssistantAdapter::open(const QString &page)
{
    m_store.setOpenRequest(IntelligenceStore::OpenRequest::make(page));
}

void IntelligenceAssistantAdapter::setConsent(bool enabled, Done done)
{
    m_store.setConsent(enabled, !enabled, std::move(done));
}

void IntelligenceAssistantAdapter::deleteAllData(Done done)
{
    m_store.deleteAllData(std::move(done));
}

void IntelligenceAssistantAdapter::updateSettings(std::optional<bool> autoApplyLowRisk, std::optional<bool> weeklyNote, Done done)
{
    std::optional<QString> autoApply;
    if (autoApplyLowRisk)
        autoApply = *autoApplyLowRisk ? QStringLiteral("low") : QStringLiteral("off");
    m_store.updateSettings(autoApply, weeklyNote, std::move(done));
}

void IntelligenceAssistantAdapter::clearMemories(Done done)
{
    m_store.clearMemories(std::move(done));
}

std::optional<IntelligenceAssistant::Status> IntelligenceAssistantAdapter::status() const
{
    if (!m_store.status())
        return std::nullopt;
    const IntelligenceStatus &status = *m_store.status();
    return Status{QString::fromStdString(status.state), status.canApplyChanges, status.messagesUsed, status.messageLimit};
}

bool IntelligenceAssistantAdapter::isResponding() const
{
    return m_store.isResponding();
}

std::optional<IntelligenceAssistant::Behaviour> IntelligenceAssistantAdapter::behaviour() const
{
    if (!m_store.settings())
        return std::nullopt;
    return Behaviour{m_store.settings()->appliesLowRisk(), m_store.settings()->weeklyNote};
}

bool IntelligenceAssistantAdapter::behaviourLoadFailed() const
{
    return m_store.settingsLoadFailed();
}

void IntelligenceAssistantAdapter::followBehaviour()
{
    m_store.followSettings();
}

void IntelligenceAssistantAdapter::stopFollowingBehaviour()
{
    m_store.unfollowSettings();
}

void IntelligenceAssistantAdapter::listMemories(std::function<void(std::optional<std::vector<Memory>>)> done)
{
    m_store.listMemories([done = std::move(done)](std::optional<std::vector<IntelligenceMemory>> memories) {
        if (!memories)
            return done(std::nullopt);
        std::vector<Memory> out;
        out.reserve(memories->size());
        for (const IntelligenceMemory &m : *memories)
            out.push_back({QString::fromStdString(m.memoryId), QString::fromStdString(m.text)});
        done(std::move(out));
    });
}

void IntelligenceAssistantAdapter::deleteMemory(const QString &memoryId, Done done)
{
    m_store.deleteMemory(memoryId, std::move(done));
}

} // namespace fenlark::assistant
