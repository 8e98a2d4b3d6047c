pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The header bar of an edit form: optional back button, title and optional subtitle, the
// accessory (the children) and the close button, which is always there. `isDisabled` disables
// back and close only.
Item {
    id: header

    required property string title
    property string subtitle: ""
    property bool showsBack: false
    property bool isDisabled: false
    default property alias accessory: accessorySlot.data

    signal back()
    signal close()

    implicitWidth: row.implicitWidth + 2 * Kit.formHeaderPaddingH
    implicitHeight: row.implicitHeight + 2 * Kit.formHeaderPaddingV

    RowLayout {
        id: row

        x: Kit.formHeaderPaddingH
        width: header.width - 2 * Kit.formHeaderPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.formHeaderSpacing

        PremiumGlassIconButton {
            objectName: "formHeaderBack"
            visible: header.showsBack
            symbol: "chevron-left"
            enabled: !header.isDisabled
            Accessible.name: qsTr("Back")
            onClicked: header.back()
        }

        Column {
            Layout.fillWidth: true
            spacing: Kit.formHeaderTitleSpacing

            Text {
                objectName: "formHeaderTitle"
                width: parent.width
                text: header.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textPrimary
                font: Theme.displayFont(Theme.Title3, Font.Bold)
            }

            Text {
                objectName: "formHeaderSubtitle"
                width: parent.width
                visible: header.subtitle.length > 0
                text: header.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }
        }

        Item {
            id: accessorySlot

            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }

        PremiumGlassIconButton {
            objectName: "formHeaderClose"
            symbol: "x"
            enabled: !header.isDisabled
            Accessible.name: qsTr("Close")
            onClicked: header.close()
        }
    }

    PanelHairline {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
