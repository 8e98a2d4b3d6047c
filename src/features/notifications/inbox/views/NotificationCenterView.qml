pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Navigation
import Fenlark.Notifications

// The notification inbox of the bell's dropdown: a pinned header with the unread count and the
// bulk actions, the error band, and the inbox in day sections (or its loading and empty states).
Rectangle {
    id: view

    property NotificationCounter store: null
    property SectionNavigator navigator: null
    // True when the view is the root of the bell's dropdown.
    property bool isPopoverRoot: true
    property bool animates: !Theme.reduceMotion
    readonly property NotificationCenterViewModel viewModel: inbox

    // An item's path has been routed: the host closes the dropdown.
    signal dismissRequested()

    // The dropdown's slot sizes only the width: as its root, the view takes the panel's height.
    height: isPopoverRoot && parent ? parent.height : implicitHeight
    implicitWidth: 380
    implicitHeight: 640
    color: Theme.pageBackground

    // Sizes only this view uses.
    QtObject {
        id: _metrics

        readonly property real emptyInsetH: 32
        readonly property real entrySpacing: 10
        readonly property real dayTopPadding: 14
    }

    NotificationCenterViewModel {
        id: inbox

        store: view.store
        navigator: view.navigator
        onDismissRequested: view.dismissRequested()
    }

    // Day sections and relative times follow the clock while the list shows.
    Timer {
        interval: 60000
        repeat: true
        running: inbox.content === NotificationCenterViewModel.List
        onTriggered: inbox.tick()
    }

    component HeaderButton: T.AbstractButton {
        id: headerButton

        required property bool enabledByCount
        // A bulk action runs: disabled, drawn as its count says.
        property bool isBusy: false

        enabled: enabledByCount && !isBusy
        opacity: enabledByCount ? 1 : 0.45
        implicitWidth: contentItem.implicitWidth
        implicitHeight: 44
        contentItem: Text {
            text: headerButton.text
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignVCenter
            font: Theme.textFont(Theme.Caption, Font.DemiBold)
            color: Theme.accentText
        }
    }

    Rectangle {
        id: header

        z: 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        implicitHeight: headerRow.implicitHeight + 12
        color: Theme.pageBackground

        RowLayout {
            id: headerRow

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Kit.spacingBlock
            anchors.rightMargin: Kit.spacingBlock
            anchors.verticalCenter: parent.verticalCenter
            spacing: Kit.spacingGroup

            ColumnLayout {
                spacing: Kit.spacingLine

                Text {
                    text: qsTr("Notifications")
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                    color: Theme.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                Text {
                    objectName: "notifications.unreadCount"
                    visible: inbox.showsUnreadLine
                    text: inbox.unreadText
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Caption)
                    color: Theme.textSecondary
                }
            }

            Item {
                Layout.fillWidth: true
            }

            HeaderButton {
                objectName: "notifications.markAllRead"
                text: qsTr("Mark all read")
                enabledByCount: inbox.hasUnread
                isBusy: inbox.isUpdatingAll
                onClicked: inbox.markAllRead()
            }

            HeaderButton {
                objectName: "notifications.clearRead"
                text: qsTr("Clear read")
                enabledByCount: inbox.hasRead
                isBusy: inbox.isUpdatingAll
                onClicked: inbox.clearRead()
            }
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.hairline
        }
    }

    Rectangle {
        id: band

        z: 1
        objectName: "notifications.error"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        visible: inbox.hasError
        height: visible ? bandText.implicitHeight + 16 : 0
        color: Qt.alpha(Theme.negative, 0.12)
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Error: %1").arg(inbox.errorMessage)

        Text {
            id: bandText

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: Kit.spacingBlock
            anchors.rightMargin: Kit.spacingBlock
            anchors.verticalCenter: parent.verticalCenter
            text: inbox.errorMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.textFont(Theme.Caption)
            color: Theme.negative
        }

        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: Theme.hairline
        }
    }

    Item {
        id: body

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: band.bottom
        anchors.bottom: parent.bottom

        ColumnLayout {
            objectName: "notifications.loading"
            visible: inbox.content === NotificationCenterViewModel.Loading
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: Kit.spacingGroup
            height: 120
            spacing: Kit.spacingInline

            Item {
                Layout.fillHeight: true
            }

            SpinnerIcon {
                Layout.alignment: Qt.AlignHCenter
                size: 20
                color: Theme.textSecondary
            }

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Loading notifications…")
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Footnote)
                color: Theme.textSecondary
            }

            Item {
                Layout.fillHeight: true
            }
        }

        ColumnLayout {
            objectName: "notifications.empty"
            visible: inbox.content === NotificationCenterViewModel.Empty
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: _metrics.emptyInsetH
            anchors.rightMargin: _metrics.emptyInsetH
            anchors.verticalCenter: parent.verticalCenter
            spacing: Kit.spacingInline

            LucideIcon {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: Kit.spacingList
                name: "badge-check"
                size: 40
                color: Theme.textSecondary
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("You're all caught up")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.textFont(Theme.Title3, Font.Bold)
                color: Theme.textPrimary
            }

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Alerts about your budget, banks, and household will appear here.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.textFont(Theme.Subheadline)
                color: Theme.textSecondary
            }
        }

        ListView {
            id: list

            objectName: "notifications.inbox"
            visible: inbox.content === NotificationCenterViewModel.List
            anchors.fill: parent
            clip: true
            model: inbox.rows
            spacing: _metrics.entrySpacing
            topMargin: 12
            bottomMargin: 32
            leftMargin: 16
            rightMargin: 16
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: Controls.ScrollBar {}

            add: Transition {
                enabled: view.animates
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 280; easing.type: Easing.OutQuad }
            }
            displaced: Transition {
                enabled: view.animates
                NumberAnimation { property: "y"; duration: 280; easing.type: Easing.OutQuad }
            }
            remove: Transition {
                enabled: view.animates
                NumberAnimation { property: "opacity"; to: 0; duration: 280; easing.type: Easing.OutQuad }
                NumberAnimation { property: "scale"; to: 0.98; duration: 280; easing.type: Easing.OutQuad }
            }

            delegate: Column {
                id: entry

                required property int index
                required property bool isSection
                required property string sectionTitle
                required property string notificationId
                required property string title
                required property string body
                required property string timeText
                required property bool isUnread
                required property string icon
                required property int tone
                required property string destinationLabel
                required property bool hasDestination
                required property bool isUpdating

                width: ListView.view.width - 32

                Text {
                    visible: entry.isSection
                    // Sections stand 24 points apart; rows inside one, 10.
                    topPadding: entry.index === 0 ? 0 : _metrics.dayTopPadding
                    text: entry.sectionTitle
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Caption, Font.DemiBold)
                    color: Theme.textSecondary
                    Accessible.role: Accessible.Heading
                    Accessible.name: entry.sectionTitle
                }

                NotificationInboxRow {
                    visible: !entry.isSection
                    width: entry.width
                    notificationId: entry.notificationId
                    title: entry.title
                    body: entry.body
                    timeText: entry.timeText
                    isUnread: entry.isUnread
                    icon: entry.icon
                    tone: entry.tone
                    destinationLabel: entry.destinationLabel
                    hasDestination: entry.hasDestination
                    isUpdating: entry.isUpdating
                    actionsEnabled: !inbox.isUpdatingAll
                    animates: view.animates
                    onOpenRequested: inbox.open(entry.notificationId)
                    onMarkReadRequested: inbox.markRead(entry.notificationId)
                    onClearRequested: inbox.clear(entry.notificationId)
                }
            }
        }
    }
}
