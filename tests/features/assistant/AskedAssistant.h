#pragma once

#include "features/assistant/exports/IntelligenceAssistant.h"

#include <vector>

namespace fenlark::assistant::testing {

// The assistant as a host's ask-about button sees it: available, and keeping what it was asked.
class AskedAssistant : public IntelligenceAssistant
{
public:
    bool isAvailable() const override { return true; }
    bool isTurnedOn() const override { return true; }
    bool runsOnThisComputer() const override { return true; }
    QString transactionLabel(const QString &title, const QString &date) const override { return title + u'@' + date; }
    void askAbout(AskAbout kind, const QString &id, const QString &label) override { asked.push_back({kind, id, label}); }
    void open(const QString &) override {}
    void setConsent(bool, Done) override {}
    void deleteAllData(Done) override {}
    void updateSettings(std::optional<bool>, std::optional<bool>, Done) override {}
    void clearMemories(Done) override {}
    std::optional<Status> status() const override { return std::nullopt; }
    bool isResponding() const override { return false; }
    std::optional<Behaviour> behaviour() const override { return std::nullopt; }
    bool behaviourLoadFailed() const override { return false; }
    void followBehaviour() override {}
    void stopFollowingBehaviour() override {}
    void listMemories(std::function<void(std::optional<std::vector<Memory>>)> done) override { done(std::nullopt); }
    void deleteMemory(const QString &, Done) override {}

    struct Ask
    {
        AskAbout kind;
        QString id;
        QString label;
        bool operator==(const Ask &) const = default;
    };
    std::vector<Ask> asked;
};

} // namespace fenlark::assistant::testing
