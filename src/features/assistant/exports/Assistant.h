#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

namespace fenlark::assistant {

// What other features may use of the assistant, provided through the feature registry: asking
// about one of their items, opening the panel, its status and this month's use, turning it on or
// off, deleting everything it keeps, its behaviour settings and what it remembers. Main thread
// only.
class Assistant : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The assistant provides its interface.")
    // The assistant is offered to this user (a status is loaded and it is not "unavailable").
    Q_PROPERTY(bool isAvailable READ isAvailable NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool isTurnedOn READ isTurnedOn NOTIFY statusChanged FINAL)
    Q_PROPERTY(bool runsOnThisComputer READ runsOnThisComputer CONSTANT FINAL)

public:
    // What an ask-about button is about; the kind picks the question and the page.
    enum class AskAbout { Transaction, Category, Account, Recurring, Goal };
    Q_ENUM(AskAbout)

    using Done = std::function<void(bool)>;

    // The month's status as the backend words it: "ready", "limit_reached", "consent_required",
    // "unavailable", or another state.
    struct Status
    {
        QString state;
        bool canApplyChanges = false;
        double messagesUsed = 0;
        double messageLimit = 0;
    };
    struct Behaviour
    {
        bool autoApplyLowRisk = false;
        bool weeklyNote = false;
    };
    // One fact it was asked to remember.
    struct Memory
    {
        QString memoryId;
        QString text;
        bool operator==(const Memory &) const = default;
    };

    explicit Assistant(QObject *parent = nullptr);
    ~Assistant() override;

    virtual bool isAvailable() const = 0;
    // A status is loaded and asks for no consent.
    virtual bool isTurnedOn() const = 0;
    virtual bool runsOnThisComputer() const = 0;
    // None until the live status has come.
    virtual std::optional<Status> status() const = 0;
    // Sending, a live reply, or the backend still working on one.
    virtual bool isResponding() const = 0;
    // None until the live settings have come; they are followed only between these two calls.
    virtual std::optional<Behaviour> behaviour() const = 0;
    virtual bool behaviourLoadFailed() const = 0;
    virtual void followBehaviour() = 0;
    virtual void stopFollowingBehaviour() = 0;

    // Prepares the question about an item and asks the window for the panel.
    Q_INVOKABLE virtual void askAbout(fenlark::assistant::Assistant::AskAbout kind, const QString &id,
                                      const QString &label) = 0;
    // The focus label of a transaction with this title and "yyyy-MM-dd" date, as the editor's
    // button passes it to askAbout.
    Q_INVOKABLE virtual QString transactionLabel(const QString &title, const QString &date) const = 0;
    // Opens the panel on a page.
    Q_INVOKABLE virtual void open(const QString &page) = 0;
    virtual void setConsent(bool enabled, Done done) = 0;
    // Every conversation, remembered fact and reminder; false when anything was left.
    virtual void deleteAllData(Done done) = 0;
    virtual void updateSettings(std::optional<bool> autoApplyLowRisk, std::optional<bool> weeklyNote, Done done) = 0;
    virtual void clearMemories(Done done) = 0;
    // What it remembers, asked once; none when the list could not be read.
    virtual void listMemories(std::function<void(std::optional<std::vector<Memory>>)> done) = 0;
    virtual void deleteMemory(const QString &memoryId, Done done) = 0;

Q_SIGNALS:
    void statusChanged();
    void respondingChanged();
    void behaviourChanged();
};

} // namespace fenlark::assistant
