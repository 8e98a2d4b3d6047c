pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The header bar of a desktop side panel: optional back button, title and up to two lines of
// subtitle, extra controls (the children) and the panel's close button, always last.
Rectangle {
    id: header

    required property string title
    property string subtitle: ""
    // Empty: no back button.
    property string backLabel: ""
    default property alias extras: extrasSlot.data

    signal back()
    signal closePanel()

    implicitWidth: row.implicitWidth + 2 * Kit.panelHeaderPaddingH
    implicitHeight: Math.max(Kit.panelHeaderMinHeight, row.implicitHeight + 2 * Kit.panelHeaderPaddingV)
    color: Theme.desktop.barBackground

    RowLayout {
        id: row

        x: Kit.panelHeaderPaddingH
        width: header.width - 2 * Kit.panelHeaderPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.panelHeaderSpacing

        PanelIconButton {
            objectName: "panelHeaderBack"
            visible: header.backLabel.length > 0
            Layout.leftMargin: -Kit.panelHeaderBackPull
            symbol: "chevron-left"
            label: header.backLabel
            onClicked: header.back()
        }

        Column {
            Layout.fillWidth: true
            Layout.leftMargin: header.backLabel.length > 0 ? 0 : Kit.panelHeaderTitleIndent
            spacing: Kit.panelHeaderTitleSpacing

            Text {
                objectName: "panelHeaderTitle"
                width: parent.width
                text: header.title
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.desktop.textPrimary
                font: Theme.manrope(Kit.panelHeaderTitleSize, Font.DemiBold)
            }

            Text {
                objectName: "panelHeaderSubtitle"
                width: parent.width
                visible: header.subtitle.length > 0
                text: header.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: Theme.desktop.textSecondary
                font: Theme.manrope(Kit.panelHeaderSubtitleSize, Font.Normal)
            }
        }

        Row {
            spacing: Kit.panelHeaderExtrasSpacing

            Item {
                id: extrasSlot

                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: childrenRect.width
                implicitHeight: childrenRect.height
                width: implicitWidth
                height: implicitHeight
            }

            SidePanelCloseButton {
                objectName: "panelHeaderClose"
                anchors.verticalCenter: parent.verticalCenter
                onClicked: header.closePanel()
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Kit.hairlineWidth
        color: Theme.desktop.hairline
    }
}
