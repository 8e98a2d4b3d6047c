/*
 * Declares the adapter that lets callers reach the store through the abstract interface alone.
 */
#pragma once

#include "features/assistant/exports/IntelligenceAssistant.h"

namespace fenlark::assistant {

// A forward declaration is enough because the header only holds and passes a reference.
class IntelligenceStore;

// The exported interface over the one store.
class IntelligenceAssistantAdapter : public IntelligenceAssistant
{
    Q_OBJECT

public:
    IntelligenceAssistantAdapter(IntelligenceStore &store, bool onThisComputer, QObject *parent = nullptr);

    bool isAvailable() const override;
    bool isTurnedOn() const override;
    bool runsOnThisComputer() const override { return m_onThisComputer; }
    void askAbout(AskAbout kind, const QString &id, const QString &label) override;
    void open(const QString &page) override;
    void setConsent(bool enabled, Done done) override;
    void deleteAllData(Done done) override;
    void updateSettings(std::optional<bool> autoApplyLowRisk, std::optional<bool> weeklyNote, Done done) override;
    void clearMemories(Done done) override;

private:
    // Borrowed, not owned: the store must outlive the adapter, since every forwarded call goes
    // through this reference.
    IntelligenceStore &m_store;
    // Set once at construction, which matches the CONSTANT property it answers.
    bool m_onThisComputer;
};

} // namespace fenlark::assistant
