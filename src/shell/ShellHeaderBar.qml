pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell

// The 80-point band over the page: the page title (and the way back from a page's sub-screen),
// the bell and quick add. Its empty parts drag the window, which has no title bar.
Item {
    id: root

    required property AuthenticatedShell shell
    property bool isScrolledUnder: false
    property int unreadCount: 0
    property bool animates: !Theme.reduceMotion

    // The bell was pressed: the shell opens or closes the notification centre below `anchor`.
    signal notificationCenterToggled(ScreenAnchor anchor)

    objectName: "shell-header"
    implicitHeight: 80

    // The glass, shown once the page scrolls under the header; it takes no clicks.
    HeaderGlass {
        objectName: "shell-header-glass"
        anchors.left: parent.left
        anchors.right: parent.right
        bandHeight: 80
        fade: 18
        opacity: root.isScrolledUnder ? 1 : 0

        Behavior on opacity {
            enabled: root.animates
            NumberAnimation { duration: 220; easing.type: Easing.OutQuad }
        }
    }

    DragHandler {
        target: null
        onActiveChanged: {
            if (active && root.Window.window)
                root.Window.window.startSystemMove();
        }
    }

    RowLayout {
        id: row

        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: Math.min(parent.width, 1200) - 48
        height: 44
        spacing: 12

        HeaderBackButton {
            id: back

            objectName: "shell-back"
            visible: root.shell.subScreen.isOpen
            label: root.shell.subScreen.backLabel
            onClicked: root.shell.subScreen.close()
        }

        Text {
            id: title

            objectName: "shell-title"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            // The layout gives whole pixels, rounding down: a fractional width would cut the
            // title's last letters off with room to spare.
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: root.shell.headerTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 23.2, Font.DemiBold), -0.35)
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 12
        }

        // The page's header actions. Adapting ones are built in each density and the first that
        // fits beside the title is shown; the others only measure.
        Item {
            id: actions

            readonly property HeaderActionsKey key: root.shell.headerActions
            readonly property bool adapts: key.adaptsToWidth
            readonly property real available: HeaderDensity.availableForActions(
                row.width, back.visible ? back.implicitWidth : 0, title.implicitWidth, trailing.implicitWidth)
            readonly property int density: adapts && variants.count === 3
                ? HeaderDensity.fitting(available, variants.itemAt(0)?.implicitWidth ?? 0,
                                           variants.itemAt(1)?.implicitWidth ?? 0)
                : HeaderDensity.Regular
            readonly property Item shown: variants.count === 0 ? null
                : variants.itemAt(adapts ? density : 0)
            readonly property real shownWidth: !shown ? 0
                : adapts && density === HeaderDensity.Tight ? Math.min(shown.implicitWidth, available)
                : shown.implicitWidth

            objectName: "shell-header-actions"
            visible: key.hasActions
            Layout.preferredWidth: shownWidth
            Layout.minimumWidth: shownWidth
            Layout.preferredHeight: shown ? shown.implicitHeight : 0

            Repeater {
                id: variants

                // A new list on each counted change: the actions are built afresh.
                model: !actions.key.hasActions ? []
                    : actions.key.adaptsToWidth
                        ? [{density: HeaderDensity.Regular, revision: actions.key.revision},
                           {density: HeaderDensity.Compact, revision: actions.key.revision},
                           {density: HeaderDensity.Tight, revision: actions.key.revision}]
                        : [{density: -1, revision: actions.key.revision}]

                delegate: Loader {
                    id: variant

                    required property var modelData
                    required property int index

                    // A variant dropped for a new list re-reads these once more after it has
                    // left its parent and the header's scope.
                    y: variant.parent ? (variant.parent.height - variant.height) / 2 : 0
                    visible: actions.shown === variant
                    width: modelData.density === HeaderDensity.Tight ? actions.shownWidth : implicitWidth
                    sourceComponent: actions?.key?.view ?? null
                    onLoaded: {
                        // Only adapting actions are told their density; others keep their own.
                        const actionsRoot = variant.item;
                        if (variant.modelData.density >= 0 && actionsRoot["density"] !== undefined)
                            actionsRoot["density"] = variant.modelData.density;
                    }
                }
            }
        }

        Row {
            id: trailing

            spacing: 8

            NotificationBell {
                id: bell

                unreadCount: root.unreadCount
                onClicked: root.notificationCenterToggled(bell.anchor)
            }

            GlobalQuickAdd {
                shell: root.shell
            }
        }
    }
}
