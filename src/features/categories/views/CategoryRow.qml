pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Categories

// One budget line: glyph, name (with the personal badge), amounts, pace bar, recurring note and
// status, the budget button at its bottom-right, and a menu to edit or delete the category.
Item {
    id: row

    required property string rowId
    required property string categoryId
    required property string name
    required property string icon
    required property color dotColor
    required property bool isPersonal
    required property string status
    required property string statusTooltip
    required property int statusStyle
    required property bool statusBold
    required property bool statusIsFigure
    required property string spentText
    required property string budgetText
    required property bool spentIsInk
    required property bool hasPace
    required property real paceFraction
    required property int paceTone
    required property string recurringNote
    required property string budgetButton
    required property bool budgetButtonAlwaysShown
    required property string budgetButtonAccessibleName
    required property bool isSelected
    required property bool showsDivider
    property bool canEdit: true

    signal openRequested(string categoryId)
    signal editRequested(string categoryId)
    signal deleteRequested(string categoryId)

    readonly property color statusColor: [CategoriesPalette.positiveInk, CategoriesPalette.negativeInk,
                                          CategoriesPalette.warningInk, CategoriesPalette.textTertiary][statusStyle]
    readonly property font figure12: Theme.displayFontSized(Theme.Title2, CategoriesMetrics.rowStatusSize / CategoriesMetrics.displayDrawnScale,
                                                            statusBold ? Font.Bold : Font.Normal, true)
    readonly property font amountFont: Theme.displayFontSized(Theme.Title2, CategoriesMetrics.rowAmountSize / CategoriesMetrics.displayDrawnScale,
                                                              Font.Normal, true)

    objectName: "category-row-" + rowId
    implicitHeight: Math.max(CategoriesMetrics.rowMinHeight, content.implicitHeight + 2 * CategoriesMetrics.rowPaddingV)
    Accessible.role: Accessible.Button
    Accessible.name: name
    Accessible.selected: isSelected

    Rectangle {
        x: -CategoriesMetrics.rowPaddingH
        width: row.width + 2 * CategoriesMetrics.rowPaddingH
        height: row.height
        radius: CategoriesMetrics.rowRadius
        color: hover.hovered || row.isSelected ? Theme.desktop.accentSoft : "transparent"
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: row.openRequested(row.categoryId)
    }

    Row {
        id: content

        y: CategoriesMetrics.rowPaddingV
        width: row.width
        spacing: Kit.rowSpacing

        CategoryGlyph {
            anchors.verticalCenter: parent.verticalCenter
            icon: row.icon
            dotColor: row.dotColor
        }

        Column {
            width: content.width - CategoriesMetrics.glyphSize - Kit.rowSpacing
            spacing: CategoriesMetrics.rowTextSpacing

            Item {
                width: parent.width
                height: Math.max(nameRow.implicitHeight, amount.implicitHeight)

                Row {
                    id: nameRow

                    width: parent.width - amount.implicitWidth - Kit.rowSpacing
                    spacing: CategoriesMetrics.rowDetailSpacing

                    Text {
                        width: Math.min(implicitWidth, nameRow.width - (badge.visible ? badge.width + nameRow.spacing : 0))
                        text: row.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.manrope(CategoriesMetrics.rowNameSize, Font.DemiBold)
                        color: Theme.textPrimary
                    }

                    Rectangle {
                        id: badge

                        visible: row.isPersonal
                        anchors.verticalCenter: parent.verticalCenter
                        width: badgeRow.implicitWidth + 2 * CategoriesMetrics.badgePaddingH
                        height: badgeRow.implicitHeight + 2 * CategoriesMetrics.badgePaddingV
                        radius: height / 2
                        color: Theme.page.panel

                        Row {
                            id: badgeRow

                            anchors.centerIn: parent
                            spacing: CategoriesMetrics.badgeSpacing

                            LucideIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "lock"
                                size: CategoriesMetrics.badgeIconSize
                                color: CategoriesPalette.textSecondary
                            }

                            Text {
                                text: qsTr("Personal")
                                textFormat: Text.PlainText
                                font: Theme.manrope(CategoriesMetrics.badgeTextSize, Font.Bold)
                                color: CategoriesPalette.textSecondary
                            }
                        }
                    }
                }

                Row {
                    id: amount

                    anchors.right: parent.right

                    Text {
                        text: row.spentText
                        textFormat: Text.PlainText
                        font: row.amountFont
                        color: row.spentIsInk ? Theme.textPrimary : CategoriesPalette.textTertiary
                    }

                    Text {
                        visible: row.budgetText.length > 0
                        text: " / " + row.budgetText
                        textFormat: Text.PlainText
                        font: row.amountFont
                        color: CategoriesPalette.textTertiary
                    }
                }
            }

            Column {
                width: parent.width
                topPadding: CategoriesMetrics.rowDetailTopPadding
                spacing: CategoriesMetrics.rowDetailSpacing

                PagePaceBar {
                    visible: row.hasPace
                    width: parent.width
                    value: row.paceFraction
                    max: 1
                    tone: row.paceTone
                    trackColor: CategoriesPalette.neutralFill
                    fillColor: CategoriesPalette.toneFill(row.paceTone)
                    label: row.name
                }

                Text {
                    visible: row.recurringNote.length > 0
                    width: parent.width
                    text: row.recurringNote
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.displayFontSized(Theme.Title2, CategoriesMetrics.rowStatusSize / CategoriesMetrics.displayDrawnScale,
                                                 Font.Normal, true)
                    color: CategoriesPalette.textTertiary
                }

                Text {
                    width: parent.width - budgetLink.implicitWidth - Kit.rowSpacing
                    height: Math.max(implicitHeight, CategoriesMetrics.rowStatusMinHeight)
                    text: row.status
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: row.statusIsFigure ? row.figure12
                                             : Theme.manrope(CategoriesMetrics.rowStatusSize, row.statusBold ? Font.Bold : Font.Normal)
                    color: row.statusColor
                    Controls.ToolTip.visible: statusHover.hovered && row.statusTooltip.length > 0
                    Controls.ToolTip.text: row.statusTooltip
                    Controls.ToolTip.delay: CategoriesMetrics.tooltipDelay

                    HoverHandler {
                        id: statusHover
                    }
                }
            }
        }
    }

    Text {
        id: budgetLink

        objectName: "category-budget-button"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: CategoriesMetrics.rowButtonBottomPadding
        opacity: row.budgetButtonAlwaysShown || hover.hovered ? 1 : 0
        text: row.budgetButton
        textFormat: Text.PlainText
        font: Theme.manrope(CategoriesMetrics.rowStatusSize, Font.ExtraBold)
        color: linkHover.hovered ? CategoriesPalette.actionLinkHover : CategoriesPalette.actionLink
        Accessible.role: Accessible.Button
        Accessible.name: row.budgetButtonAccessibleName

        HoverHandler {
            id: linkHover

            enabled: budgetLink.opacity > 0
        }

        TapHandler {
            enabled: budgetLink.opacity > 0
            onTapped: row.openRequested(row.categoryId)
        }
    }

    Rectangle {
        visible: row.showsDivider
        anchors.bottom: parent.bottom
        width: parent.width
        height: Kit.hairlineWidth
        color: CategoriesPalette.hairline
    }

    ScreenAnchor {
        id: anchor
    }

    ScreenAnchorReader {
        anchors.fill: parent
        anchor: anchor
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        enabled: row.canEdit
        onTapped: DropdownPresenter.present(menu, anchor, true, DropdownAlignment.Trailing, 0, 0, CategoriesMetrics.menuGap,
                                            CategoriesMetrics.menuPadding, CategoriesMetrics.menuRadius, false)
    }

    Component {
        id: menu

        Column {
            MenuItemRow {
                text: qsTr("Edit")
                icon: "pencil"
                onAction: row.editRequested(row.categoryId)
            }

            MenuItemRow {
                text: qsTr("Delete")
                icon: "trash"
                isDestructive: true
                onAction: row.deleteRequested(row.categoryId)
            }
        }
    }
}
