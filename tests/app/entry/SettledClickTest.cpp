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

class SettledClickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        component = std::make_unique<QQmlComponent>(&engine);
        component->setData(kSlidingButton, QUrl());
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

TEST_F(SettledClickTest, ClicksNothingWhenTheItemStaysOutOfTheWindow)
{
    button()->setX(500);
    EXPECT_FALSE(fenlark::testing::clickWhenSettled(button(), 300));
    EXPECT_EQ(root->property("clicks").toInt(), 0);
}

} // namespace
