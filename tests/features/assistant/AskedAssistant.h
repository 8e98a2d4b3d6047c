#pragma once

#include "features/assistant/exports/Assistant.h"
#include "support/QuickViewWindow.h"

#include <QByteArray>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <vector>

namespace fenlark::assistant::testing {

// The assistant as a host's ask-about button sees it: available, and keeping what it was asked.
class AskedAssistant : public Assistant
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

// The item a host puts in its ask-about slot, made as each host makes it: the assistant's own
// button over the host's model (QML type `modelType`), asking about `kind` ("Account",
// "Category", "Recurring") by the model's `idProperty` with its `labelProperty` as the label, and
// closing the host's detail first. `scene` is the id of the object that holds the `assistant` and
// counts `detailCloses`.
inline QByteArray askAboutSlot(const char *scene, const char *modelType, const char *kind, const char *idProperty,
                               const char *labelProperty)
{
    return QByteArray(R"(
        Item {
            id: slot

            property )") + modelType + R"( model: null

            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight

            AssistantAskAboutButton {
                id: button

                assistant: )" + scene + R"(.assistant
                kind: Assistant.)" + kind + R"(
                itemId: slot.model ? slot.model.)" + idProperty + R"( : ""
                focusLabel: slot.model ? slot.model.)" + labelProperty + R"( : ""
                closesDetail: true
                onCloseDetail: )" + scene + R"(.detailCloses += 1
            }
        }
)";
}

// A click on the host's ask-about button: the host's detail closed once, then the assistant
// asked about `expected` alone.
inline void expectAskedAfterClosing(fenlark::testing::QuickViewWindow &view, QQuickItem *button, const AskedAssistant &assistant,
                                    const AskedAssistant::Ask &expected, const char *note = "")
{
    view.click(button);
    fenlark::testing::QuickViewWindow::settle();
    const std::vector<AskedAssistant::Ask> asked{expected};
    EXPECT_EQ(assistant.asked, asked) << note;
    EXPECT_EQ(view.root()->property("detailCloses").toInt(), 1);
}

} // namespace fenlark::assistant::testing
