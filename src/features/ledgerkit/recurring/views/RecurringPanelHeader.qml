pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// The top bar of a recurring side panel: an optional icon, the caller's title with an optional
// subtitle of up to two lines, the caller's extra buttons and the side panel's close button, over
// a hairline. Disabling it disables everything in it.
Item {
    id: root

    // A Lucide icon's name; empty for none.
    property string leadingLucide: ""
    // Empty for none.
    property string subtitle: ""
    // The caller's title, made in the title column's width.
    property Component title: null
    // Made before the close button; null for none.
    property Component extras: null

    // The close button's click: the enclosing side panel closes.
    signal closeRequested()

    objectName: "recurring-panel-header"
    implicitHeight: Math.max(RecurringPanelMetrics.headerMinHeight, row.implicitHeight + 2 * RecurringPanelMetrics.headerPaddingV)

    RowLayout {
        id: row

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: RecurringPanelMetrics.headerPaddingH
        anchors.rightMargin: RecurringPanelMetrics.headerPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.headerSpacing

        LucideIcon {
            objectName: "recurring-panel-header-icon"
            Layout.alignment: Qt.AlignVCenter
            visible: root.leadingLucide !== ""
            name: root.leadingLucide
            size: RecurringPanelMetrics.headerIconSize
            color: Theme.accentText
            Accessible.ignored: true
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Layout.leftMargin: root.leadingLucide === "" ? RecurringPanelMetrics.headerTitleInset : 0
            spacing: RecurringPanelMetrics.headerTitleSpacing

            ComponentSlot {
                objectName: "recurring-panel-header-title"
                Layout.fillWidth: true
                component: root.title
            }

            Text {
                objectName: "recurring-panel-header-subtitle"
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.textSecondary
                font: Theme.manrope(RecurringPanelMetrics.headerSubtitleSize, Font.Normal)
            }
        }

        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: RecurringPanelMetrics.headerActionSpacing

            ComponentSlot {
                objectName: "recurring-panel-header-extras"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.extras !== null
                width: implicitWidth
                component: root.extras
            }

            SidePanelCloseButton {
                objectName: "recurring-panel-close"
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.closeRequested()
            }
        }
    }

    PanelHairline {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
