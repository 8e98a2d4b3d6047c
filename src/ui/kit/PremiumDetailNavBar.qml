pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui

// The header of a detail screen: back button or the panel's close button, the title in the
// display face, optional leading and trailing content, a hairline underneath. What the side
// panel would hand down (depth, pushed, close action) comes in as properties.
Rectangle {
    id: bar

    required property string title
    // Items placed after the title and before the close button.
    property list<Item> leading
    property list<Item> trailing
    property int panelDepth: 0
    property bool isPushed: false
    property bool canClosePanel: false

    // Back pops or dismisses the screen; closePanel closes the whole side panel.
    signal dismiss()
    signal closePanel()

    readonly property bool showsBack: DetailNavRules.showsBackButton(panelDepth, isPushed, canClosePanel)

    function goBack(): void {
        if (DetailNavRules.backAction(isPushed, canClosePanel) === DetailNavRules.ClosePanel)
            bar.closePanel();
        else
            bar.dismiss();
    }

    implicitWidth: row.implicitWidth + 2 * Kit.detailNavPaddingH
    implicitHeight: row.implicitHeight + 2 * Kit.detailNavPaddingV
    color: DetailNavRules.usesCanvasBackground(panelDepth) ? Theme.brand.canvas : Theme.panelBackground

    RowLayout {
        id: row

        x: Kit.detailNavPaddingH
        width: bar.width - 2 * Kit.detailNavPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.detailNavSpacing

        T.AbstractButton {
            id: back

            objectName: "detailNavBack"
            visible: bar.showsBack
            hoverEnabled: true
            implicitWidth: Kit.detailNavBackSize
            implicitHeight: Kit.detailNavBackSize
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back")
            Controls.ToolTip.visible: hovered
            Controls.ToolTip.text: qsTr("Back")
            Controls.ToolTip.delay: 600
            onClicked: bar.goBack()

            background: Rectangle {
                radius: Kit.detailNavBackRadius
                color: back.hovered ? Theme.hoverFill : Theme.cardFill
            }

            contentItem: Item {
                KitSymbol {
                    anchors.centerIn: parent
                    name: "chevron-left"
                    size: Kit.detailNavBackSymbolSize
                    tint: Theme.textPrimary
                    stroke: 2
                }
            }

            Shortcut {
                sequence: "Ctrl+["
                enabled: back.visible
                onActivated: bar.goBack()
            }
        }

        Text {
            objectName: "detailNavTitle"
            // Its own width while there is room, less (with an ellipsis) when there is not. Rounded
            // up: layouts round widths down, and a fraction short of the text would elide it.
            Layout.fillWidth: true
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
            text: bar.title
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.displayFontSized(Theme.Title2, Kit.detailNavTitleSize, Font.DemiBold)
        }

        Row {
            visible: children.length > 0
            children: Array.from(bar.leading)
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredWidth: 0
        }

        Row {
            visible: children.length > 0
            children: Array.from(bar.trailing)
        }

        SidePanelCloseButton {
            objectName: "detailNavClose"
            visible: !bar.showsBack
            onClicked: bar.closePanel()
        }
    }

    PanelHairline {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
