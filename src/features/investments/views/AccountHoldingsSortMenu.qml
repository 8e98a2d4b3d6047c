pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The holdings list's sort: a capsule with the chosen order that opens the five orders.
WebMenu {
    id: menu

    required property AccountHoldingsModel model

    objectName: "investments.sort"
    Accessible.name: menu.model.section.values.sortAccessibleName

    content: Component {
        Column {
            Repeater {
                model: menu.model.sortOptions

                MenuItemRow {
                    required property string key
                    required property string label
                    required property bool isSelected

                    objectName: "investments.sort." + key
                    text: label
                    hasCheckColumn: true
                    checked: isSelected
                    onAction: menu.model.chooseSort(key)
                }
            }
        }
    }

    Rectangle {
        implicitWidth: face.implicitWidth + 2 * InvestmentsMetrics.sortMenuPaddingH
        implicitHeight: face.implicitHeight + 2 * InvestmentsMetrics.sortMenuPaddingV
        radius: height / 2
        color: Theme.control.inputFill
        border.width: Kit.hairlineWidth
        border.color: Theme.page.hairline

        Row {
            id: face

            anchors.centerIn: parent
            spacing: InvestmentsMetrics.sortMenuSpacing

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: menu.model.section.values.sortLabel
                textFormat: Text.PlainText
                color: Theme.page.secondaryText
                font: Theme.manrope(InvestmentsMetrics.sortMenuTextSize, Font.DemiBold)
            }

            KitSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevrons-up-down"
                size: InvestmentsMetrics.sortMenuSymbol
                stroke: 2
                tint: Theme.page.secondaryText
            }
        }
    }
}
