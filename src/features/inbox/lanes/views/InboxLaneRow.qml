pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// One row of a lane: a divider above it unless it is the first, and on a hover row the lane's
// quiet icon, the row's text (its children, one line under another), its amount and the two
// actions.
ColumnLayout {
    id: root

    required property string key
    required property string iconName
    required property string amountText
    required property bool busy
    required property bool showsDivider
    property string dismissTitle
    property string confirmLabel
    // The lane's: a read-only member is offered no write.
    property bool canEdit: true
    // The amount's line, for its colour and its name.
    property alias amount: amountLine
    default property alias text: textColumn.data

    signal confirmed
    signal dismissed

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
            id: textColumn

            Layout.fillWidth: true
            spacing: InboxLanesMetrics.textColumnSpacing
        }

        InboxLaneRowText {
            id: amountLine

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
