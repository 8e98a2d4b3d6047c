pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring

// The card that opens the link sheet, to merge the series into a duplicate; off while there is
// nothing to link to or while the form saves.
T.AbstractButton {
    id: root

    required property EditRecurringSeriesForm form

    objectName: "recurring-form-link-card"
    enabled: root.form.canLink
    opacity: enabled ? 1 : Kit.disabledOpacity
    implicitHeight: card.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Link to existing recurring")
    onClicked: root.form.openLinkPicker()

    RecurringFormCard {
        id: card

        width: parent.width

        Row {
            id: row

            x: RecurringFormMetrics.linkPadding
            width: parent.width - 2 * RecurringFormMetrics.linkPadding
            topPadding: RecurringFormMetrics.linkPadding
            bottomPadding: RecurringFormMetrics.linkPadding
            spacing: RecurringFormMetrics.linkSpacing

            Item {
                width: RecurringFormMetrics.linkIconWidth
                height: texts.height

                KitSymbol {
                    anchors.centerIn: parent
                    name: "link"
                    size: RecurringFormMetrics.linkIconSize
                    tint: Theme.accent
                    stroke: 2
                }
            }

            Column {
                id: texts

                width: row.width - RecurringFormMetrics.linkIconWidth - row.spacing
                spacing: RecurringFormMetrics.linkTextSpacing

                Text {
                    width: parent.width
                    text: qsTr("Link to existing recurring")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                }

                Text {
                    width: parent.width
                    text: qsTr("Combine a duplicate and remember this match for the future.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption)
                }
            }
        }
    }
}
