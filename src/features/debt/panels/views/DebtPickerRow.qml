pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// A row of a form's card that opens its inline picker: the caption, the value (muted while it
// stands for nothing chosen), an optional line under it and a chevron that turns while open.
Item {
    id: row

    property string caption
    property string value
    property string detail
    property bool muted: false
    property bool expanded: false
    property bool isDisabled: false

    signal clicked()

    implicitHeight: Math.max(DebtMetrics.formRowHeight, texts.implicitHeight + 2 * DebtMetrics.cellPaddingV)
    Accessible.role: Accessible.Button
    Accessible.name: row.caption + ", " + row.value
    Accessible.description: row.expanded ? qsTr("Collapses the options") : qsTr("Shows the options")

    Column {
        id: texts

        x: DebtMetrics.cellPaddingH
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 2 * DebtMetrics.cellPaddingH - DebtMetrics.monthIconSize
        spacing: DebtMetrics.captionSpacing

        Item {
            width: parent.width
            height: Math.max(captionText.implicitHeight, valueText.implicitHeight)

            Text {
                id: captionText

                anchors.verticalCenter: parent.verticalCenter
                text: row.caption
                font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.DemiBold)
                color: Theme.textPrimary
            }

            Text {
                id: valueText

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - captionText.implicitWidth - DebtMetrics.cellPaddingH)
                elide: Text.ElideRight
                text: row.value
                textFormat: Text.PlainText
                font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.Medium)
                color: row.muted ? Qt.alpha(Theme.textSecondary, 0.72) : Theme.textPrimary
            }
        }

        Text {
            visible: row.detail !== ""
            width: parent.width
            wrapMode: Text.WordWrap
            text: row.detail
            font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Normal)
            color: Qt.alpha(Theme.textSecondary, 0.72)
        }
    }

    LucideIcon {
        anchors.right: parent.right
        anchors.rightMargin: DebtMetrics.cellPaddingH
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron-down"
        size: DebtMetrics.monthIconSize
        color: Theme.textSecondary
        rotation: row.expanded ? 180 : 0
    }

    TapHandler {
        enabled: !row.isDisabled
        onTapped: row.clicked()
    }
}
