#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::assistant {

// What other features may use of the assistant, provided through the feature registry: asking
// about one of their items, opening the panel, its status, turning it on or off, deleting
// everything it keeps, its behaviour settings and what it remembers. Main thread only.
class IntelligenceAssistant : public QObject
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

    explicit IntelligenceAssistant(QObject *parent = nullptr);
    ~IntelligenceAssistant() override;

    virtual bool isAvailable() const = 0;
    // A status is loaded and asks for no consent.
    virtual bool isTurnedOn() const = 0;
    virtual bool runsOnThisComputer() const = 0;

    // Prepares the question about an item and asks the window for the panel.
    Q_INVOKABLE virtual void askAbout(fenlark::assistant::IntelligenceAssistant::AskAbout kind, const QString &id,
                                      const QString &label) = 0;
    // Opens the panel on a page.
    Q_INVOKABLE virtual void open(const QString &page) = 0;
    virtual void setConsent(bool enabled, Done done) = 0;
    // Every conversation, remembered fact and reminder; false when anything was left.
    virtual void deleteAllData(Done done) = 0;
    virtual void updateSettings(std::optional<bool> autoApplyLowRisk, std::optional<bool> weeklyNote, Done done) = 0;
    virtual void clearMemories(Done done) = 0;

Q_SIGNALS:
    void statusChanged();
};

} // namespace fenlark::assistant
