pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Categories

// The hidden categories: a header that opens the list, and a row per category that opens its
// edit form, where it can be restored.
Column {
    id: hidden

    required property CategoriesPageModel model

    Item {
        objectName: "categories-hidden-header"
        width: headerRow.implicitWidth
        height: headerRow.implicitHeight
        Accessible.role: Accessible.Button
        Accessible.name: hidden.model.hiddenAccessibleName

        Row {
            id: headerRow

            spacing: CategoriesMetrics.rowDetailSpacing

            Text {
                text: hidden.model.hiddenHeaderText
                textFormat: Text.PlainText
                font: Theme.manrope(CategoriesMetrics.hiddenHeaderSize, Font.DemiBold)
                color: CategoriesPalette.textTertiary
            }

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: CategoriesMetrics.hiddenChevronSize
                color: CategoriesPalette.textTertiary
                rotation: hidden.model.isShowingHidden ? 90 : 0
            }
        }

        TapHandler {
            onTapped: hidden.model.toggleHidden()
        }
    }

    Column {
        visible: hidden.model.isShowingHidden
        width: hidden.width
        topPadding: CategoriesMetrics.hiddenListTopPadding

        Repeater {
            model: hidden.model.isShowingHidden ? hidden.model.hiddenRows : null

            Item {
                id: hiddenRow

                required property string categoryId
                required property string name
                required property string icon
                required property color dotColor
                required property bool showsDivider

                objectName: "hidden-category-row-" + categoryId
                width: hidden.width
                height: Math.max(CategoriesMetrics.rowMinHeight, rowContent.implicitHeight + 2 * CategoriesMetrics.hiddenRowPaddingV)
                Accessible.role: Accessible.Button
                Accessible.name: name
                Accessible.description: qsTr("Edit to restore this category")
                Controls.ToolTip.visible: rowHover.hovered
                Controls.ToolTip.text: qsTr("Edit to restore this category")
                Controls.ToolTip.delay: CategoriesMetrics.tooltipDelay

                Rectangle {
                    x: -CategoriesMetrics.rowPaddingH
                    width: parent.width + 2 * CategoriesMetrics.rowPaddingH
                    height: parent.height
                    radius: CategoriesMetrics.rowRadius
                    color: rowHover.hovered ? Theme.desktop.accentSoft : "transparent"
                }

                HoverHandler {
                    id: rowHover
                }

                TapHandler {
                    onTapped: hidden.model.editCategory(hiddenRow.categoryId)
                }

                Row {
                    id: rowContent

                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Kit.rowSpacing

                    CategoryGlyph {
                        anchors.verticalCenter: parent.verticalCenter
                        opacity: CategoriesMetrics.hiddenGlyphOpacity
                        icon: hiddenRow.icon
                        dotColor: hiddenRow.dotColor
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: hiddenRow.name
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        font: Theme.manrope(CategoriesMetrics.rowNameSize, Font.DemiBold)
                        color: CategoriesPalette.textSecondary
                    }

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: tag.implicitWidth + 2 * CategoriesMetrics.badgePaddingH
                        height: tag.implicitHeight + 2 * CategoriesMetrics.badgePaddingV
                        radius: height / 2
                        color: Theme.page.panel

                        Text {
                            id: tag

                            anchors.centerIn: parent
                            text: qsTr("Hidden")
                            textFormat: Text.PlainText
                            font: Theme.manrope(CategoriesMetrics.badgeTextSize, Font.Bold)
                            color: CategoriesPalette.textSecondary
                        }
                    }
                }

                Rectangle {
                    visible: hiddenRow.showsDivider
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: Kit.hairlineWidth
                    color: CategoriesPalette.hairline
                }
            }
        }
    }
}
