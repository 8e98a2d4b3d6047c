// The click the whole-app tests make: on an item's centre in its window, once the item has
// settled. A panel sliding in on a loaded machine may sit at its start for a while before it
// moves, and two polls that see it still do not make it settled.
#include "support/SettledClick.h"

#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <memory>

namespace {

// A button that waits at the window's right edge, its centre on the edge, and then slides in.
const QByteArray kSlidingButton = R"qml(
import QtQuick

Item {
    id: root
    property int clicks: 0
    property alias slide: slide
    width: 400
    height: 300

    Rectangle {
        id: button
        objectName: "button"
        width: 80
        height: 40
        x: root.width - width / 2
        y: 100
        MouseArea {
            anchors.fill: parent
            onClicked: root.clicks += 1
        }
    }

    SequentialAnimation {
        id: slide
        PauseAnimation { duration: 150 }
        NumberAnimation { target: button; property: "x"; to: 120; duration: 250 }
    }
}
)qml";

// A button in its final place inside a panel that shows it by widening a clipping frame from the
// right edge, as a page's side panel does: it sits unseen for a while before the frame opens.
const QByteArray kRevealedButton = R"qml(
import QtQuick

Item {
    id: root
    property int clicks: 0
    property alias reveal: reveal
    width: 400
    height: 300

    Rectangle {
        color: "grey"
        anchors.fill: parent
        MouseArea {
            anchors.fill: parent
        }
    }

    Item {
        id: frame
        anchors.right: parent.right
        height: parent.height
        width: 0
        clip: true

        Item {
            anchors.right: parent.right
            width: root.width
            height: parent.height

            Rectangle {
                objectName: "button"
                width: 80
                height: 40
                x: 120
                y: 100
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.clicks += 1
                }
            }
        }
    }

    SequentialAnimation {
        id: reveal
        PauseAnimation { duration: 300 }
        NumberAnimation { target: frame; property: "width"; to: root.width; duration: 250 }
    }
}
)qml";

class SettledClickTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(load(kSlidingButton)); }

    void load(const QByteArray &qml)
    {
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(qml, QUrl());
        root.reset(qobject_cast<QQuickItem *>(component->create()));
        ASSERT_TRUE(root) << component->errorString().toStdString();
        window.resize(400, 300);
        root->setParentItem(window.contentItem());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QQuickItem *button() const { return root->findChild<QQuickItem *>(QStringLiteral("button")); }

    QQmlEngine engine;
    std::unique_ptr<QQmlComponent> component;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
};

TEST_F(SettledClickTest, WaitsForAnItemThatSitsAtTheEdgeBeforeItSlidesIn)
{
    QMetaObject::invokeMethod(root->property("slide").value<QObject *>(), "start");
    ASSERT_TRUE(fenlark::testing::clickWhenSettled(button()));
    EXPECT_EQ(root->property("clicks").toInt(), 1);
    EXPECT_EQ(button()->x(), 120);
}

TEST_F(SettledClickTest, WaitsForAClippingPanelToOpenOverTheItem)
{
    root.reset();
    ASSERT_NO_FATAL_FAILURE(load(kRevealedButton));
    QMetaObject::invokeMethod(root->property("reveal").value<QObject *>(), "start");
    ASSERT_TRUE(fenlark::testing::clickWhenSettled(button()));
    EXPECT_EQ(root->property("clicks").toInt(), 1) << "the click lands on the button, not on what the panel still lets through";
}

TEST_F(SettledClickTest, ClicksNothingWhenTheItemStaysOutOfTheWindow)
{
    button()->setX(500);
    EXPECT_FALSE(fenlark::testing::clickWhenSettled(button(), 300));
    EXPECT_EQ(root->property("clicks").toInt(), 0);
}

} // namespace
