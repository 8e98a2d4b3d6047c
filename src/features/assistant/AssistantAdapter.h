/*
 * Declares the object other features get when they ask for Assistant, so that they need not know
 * AssistantStore. It borrows the store, and several adapters could share one because all changing
 * state lives there.
 */
#pragma once

#include "features/assistant/exports/Assistant.h"

namespace fenlark::assistant {

class AssistantStore;

// The exported interface over the one store.
class AssistantAdapter : public Assistant
{
    Q_OBJECT

public:
    // The store must already exist, and the constructor connects its change signals to those of
    // the interface.
    AssistantAdapter(AssistantStore &store, bool onThisComputer, QObject *parent = nullptr);

    bool isAvailable() const override;
    bool isTurnedOn() const override;
    bool runsOnThisComputer() const override { return m_onThisComputer; }
    void askAbout(AskAbout kind, const QString &id, const QString &label) override;
    QString transactionLabel(const QString &title, const QString &date) const override;
    void open(const QString &page) override;
    void setConsent(bool enabled, Done done) override;
    void deleteAllData(Done done) override;
    void updateSettings(std::optional<bool> autoApplyLowRisk, std::optional<bool> weeklyNote, Done done) override;
    void clearMemories(Done done) override;
    std::optional<Status> status() const override;
    bool isResponding() const override;
    std::optional<Behaviour> behaviour() const override;
    bool behaviourLoadFailed() const override;
    void followBehaviour() override;
    void stopFollowingBehaviour() override;
    void listMemories(std::function<void(std::optional<std::vector<Memory>>)> done) override;
    void deleteMemory(const QString &memoryId, Done done) override;

private:
    // Held by reference and not owned, so the store has to outlive the adapter.
    AssistantStore &m_store;
    // Set once at construction; runsOnThisComputer() answers from it without asking the store.
    bool m_onThisComputer;
};

} // namespace fenlark::assistant
