pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// A bill a reserve can pay, or a set-aside worth starting: its icon, title and detail, its
// figure, and the two actions.
ColumnLayout {
    id: root

    required property string key
    required property string title
    required property string detailText
    required property string amountText
    required property bool busy
    required property bool showsDivider
    required property string iconName
    required property string dismissTitle
    required property string confirmLabel
    // The lane's: a read-only member is offered no write.
    property bool canEdit: true

    signal confirmed
    signal dismissed

    objectName: "inbox-setaside-row-" + key
    spacing: 0

    PanelHairline {
        isPageRule: true
        Layout.fillWidth: true
        visible: root.showsDivider
    }

    PageHoverRow {
        Layout.fillWidth: true

        PageRowIcon {
            isQuiet: true
            lucide: root.iconName
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: InboxLanesMetrics.textColumnSpacing

            InboxLaneRowText {
                Layout.fillWidth: true
                text: root.title
            }
            InboxLaneRowText {
                Layout.fillWidth: true
                isDetail: true
                text: root.detailText
            }
        }

        InboxLaneRowText {
            text: root.amountText
        }

        InboxLaneActions {
            visible: root.canEdit
            key: root.key
            dismissTitle: root.dismissTitle
            confirmLabel: root.confirmLabel
            busy: root.busy
            onDismissed: root.dismissed()
            onConfirmed: root.confirmed()
        }
    }
}
