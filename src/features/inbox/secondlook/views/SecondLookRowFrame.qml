pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// The layout of every second-look row: the warning-toned icon, then the title with its amount,
// the detail, an optional extra line and the actions, which wrap when the row is narrow; a
// divider over the bottom edge unless the row ends the section.
Item {
    id: root

    required property string icon
    required property string title
    required property string detail
    // Empty for none.
    property string amountText: ""
    property bool amountIsPositive: false
    required property bool showsDivider
    // Drawn between the detail and the actions; null for none.
    property Component extra: null
    default property alias actions: actionFlow.data

    implicitHeight: row.implicitHeight + 2 * SecondLookMetrics.rowPaddingV

    FontMetrics {
        id: detailMetrics

        font: detailText.font
    }

    RowLayout {
        id: row

        x: 0
        y: SecondLookMetrics.rowPaddingV
        width: root.width
        spacing: Kit.rowSpacing

        PageRowIcon {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: SecondLookMetrics.iconDrop
            lucide: root.icon
            tone: PageTone.Warning
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: SecondLookMetrics.columnSpacing

            RowLayout {
                Layout.fillWidth: true
                spacing: SecondLookMetrics.titleSpacing

                Text {
                    objectName: "second-look-row-title"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBaseline
                    text: root.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: InboxPalette.ink
                    font: Theme.manrope(SecondLookMetrics.secondLookTitleSize, Font.DemiBold)
                }

                Text {
                    objectName: "second-look-row-amount"
                    Layout.alignment: Qt.AlignBaseline
                    visible: root.amountText !== ""
                    text: root.amountText
                    textFormat: Text.PlainText
                    color: root.amountIsPositive ? InboxPalette.toneColor(PageTone.Positive) : InboxPalette.ink
                    font: Theme.displayFontSized(Theme.Title2, SecondLookMetrics.amountSize / PageMetrics.displayDrawnScale,
                                                 Font.Normal, true)
                }
            }

            Text {
                id: detailText

                objectName: "second-look-row-detail"
                Layout.fillWidth: true
                text: root.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: detailMetrics.lineSpacing + SecondLookMetrics.detailExtraLineSpacing
                color: InboxPalette.inkTertiary
                font: Theme.manrope(SecondLookMetrics.detailSize, Font.Normal)
            }

            ComponentSlot {
                Layout.fillWidth: true
                visible: root.extra !== null
                component: root.extra
            }

            // Flow has one spacing: the line spacing; each action keeps the rest beside it.
            Flow {
                id: actionFlow

                Layout.fillWidth: true
                Layout.topMargin: SecondLookMetrics.actionsExtraTop
                spacing: SecondLookMetrics.actionLineSpacing
            }
        }
    }

    PanelHairline {
        isPageRule: true
        anchors.bottom: parent.bottom
        width: root.width
        visible: root.showsDivider
    }
}
