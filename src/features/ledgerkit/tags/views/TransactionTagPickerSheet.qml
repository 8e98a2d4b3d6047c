pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit

// The tag picker of a transaction form: search, create a tag, and choose tags. Every tap changes
// the picker's chosen ids at once, which its presenter reads; "Done" only closes the sheet.
Rectangle {
    id: sheet

    required property TagPickerModel picker
    // Off where the sheet sits under a header of its own host, which then offers the closing.
    property bool showsTitleRow: true

    signal dismiss()

    color: Theme.background

    Column {
        id: header

        x: LedgerSheetMetrics.sheetInset
        y: LedgerSheetMetrics.sheetTopInset
        width: sheet.width - 2 * LedgerSheetMetrics.sheetInset
        spacing: LedgerSheetMetrics.tagHeaderSpacing

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, done.implicitHeight)
            visible: sheet.showsTitleRow

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: LedgerSheetMetrics.tagHeaderSpacing

                Text {
                    id: title

                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Tags")
                    color: Theme.textPrimary
                    font: Theme.displayFont(Theme.Headline, Font.DemiBold)
                }

                PremiumPill {
                    objectName: "tagSelectionPill"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: sheet.picker.hasSelection
                    text: sheet.picker.selectionText
                    tint: Theme.accent
                }
            }

            TextAction {
                id: done

                objectName: "tagPickerDone"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Done")
                onClicked: sheet.dismiss()
            }
        }

        WebSearchField {
            objectName: "tagSearchField"
            width: parent.width
            style: WebSearchFieldStyle.Field
            prompt: qsTr("Search or create a tag")
            text: sheet.picker.searchTerm
            onTextChanged: sheet.picker.searchTerm = text
        }

        PremiumErrorLabel {
            objectName: "tagPickerError"
            width: parent.width
            visible: sheet.picker.errorMessage !== ""
            message: sheet.picker.errorMessage
        }
    }

    Flickable {
        anchors.top: header.bottom
        anchors.topMargin: LedgerSheetMetrics.tagHeaderSpacing
        anchors.bottom: parent.bottom
        x: LedgerSheetMetrics.sheetInset
        width: header.width
        clip: true
        contentWidth: width
        contentHeight: list.implicitHeight + LedgerSheetMetrics.sheetBottomInset
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list

            width: header.width

            Item {
                visible: sheet.picker.canCreateTag
                width: parent.width
                height: createCard.height + LedgerSheetMetrics.ledgerSheetRowSpacing

                Rectangle {
                    id: createCard

                    objectName: "tagCreateCard"
                    width: parent.width
                    height: createColumn.implicitHeight + 2 * LedgerSheetMetrics.tagCreateInset
                    radius: LedgerSheetMetrics.tagCreateRadius
                    color: Theme.accentSoft
                    border.width: Kit.hairlineWidth
                    border.color: Theme.hairline

                    Column {
                        id: createColumn

                        x: LedgerSheetMetrics.tagCreateInset
                        y: LedgerSheetMetrics.tagCreateInset
                        width: parent.width - 2 * LedgerSheetMetrics.tagCreateInset
                        spacing: LedgerSheetMetrics.tagCreateInset

                        Item {
                            objectName: "tagCreateButton"
                            width: parent.width
                            height: Math.max(createIcon.height, createLabel.implicitHeight)
                            opacity: sheet.picker.isSavingTag ? Kit.disabledOpacity : 1
                            Accessible.role: Accessible.Button
                            Accessible.name: sheet.picker.createLabel

                            LucideIcon {
                                id: createIcon

                                anchors.verticalCenter: parent.verticalCenter
                                name: "circle-plus"
                                size: LedgerSheetMetrics.tagCheckSize
                                color: Theme.accent
                            }

                            Text {
                                id: createLabel

                                anchors.left: createIcon.right
                                anchors.leftMargin: LedgerSheetMetrics.ledgerSheetRowSpacing
                                anchors.right: spinner.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: sheet.picker.createLabel
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                            }

                            KitSpinner {
                                id: spinner

                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                visible: sheet.picker.isSavingTag
                            }

                            TapHandler {
                                enabled: !sheet.picker.isSavingTag
                                onTapped: sheet.picker.createTag()
                            }
                        }

                        Row {
                            // Room for the ring of the chosen swatch.
                            padding: LedgerSheetMetrics.swatchRingGap + LedgerSheetMetrics.swatchRingWidth
                            spacing: LedgerSheetMetrics.swatchSpacing

                            Repeater {
                                model: sheet.picker.palette

                                Item {
                                    id: swatch

                                    required property string modelData
                                    readonly property bool isChosen: modelData === sheet.picker.newTagColorHex

                                    width: LedgerSheetMetrics.swatchSize
                                    height: LedgerSheetMetrics.swatchSize
                                    Accessible.role: Accessible.Button
                                    Accessible.name: qsTr("Tag color %1").arg(modelData)
                                    Accessible.selected: isChosen

                                    Rectangle {
                                        anchors.centerIn: parent
                                        visible: swatch.isChosen
                                        width: parent.width + 2 * (LedgerSheetMetrics.swatchRingGap + LedgerSheetMetrics.swatchRingWidth)
                                        height: width
                                        radius: width / 2
                                        color: "transparent"
                                        border.width: LedgerSheetMetrics.swatchRingWidth
                                        border.color: Theme.textPrimary
                                    }

                                    Rectangle {
                                        anchors.fill: parent
                                        radius: width / 2
                                        color: Theme.colorFromHex(swatch.modelData, Theme.accent)
                                    }

                                    TapHandler {
                                        onTapped: sheet.picker.chooseColor(swatch.modelData)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Repeater {
                model: sheet.picker.tags

                Item {
                    id: tagRow

                    required property string tagId
                    required property string name
                    required property string dotColor
                    required property bool isChosen
                    required property bool showsDivider

                    objectName: "tagRow-" + tagId
                    width: list.width
                    height: rowName.implicitHeight + 2 * LedgerSheetMetrics.tagRowInsetV
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: name
                    Accessible.checked: isChosen

                    Rectangle {
                        id: dot

                        x: LedgerSheetMetrics.tagRowInsetH
                        anchors.verticalCenter: parent.verticalCenter
                        width: LedgerSheetMetrics.tagDotSize
                        height: width
                        radius: width / 2
                        color: tagRow.dotColor !== "" ? tagRow.dotColor : Theme.textSecondary
                    }

                    Text {
                        id: rowName

                        anchors.left: dot.right
                        anchors.leftMargin: LedgerSheetMetrics.tagRowInsetH
                        anchors.right: check.left
                        anchors.rightMargin: LedgerSheetMetrics.ledgerSheetRowSpacing
                        anchors.verticalCenter: parent.verticalCenter
                        text: tagRow.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                        font: Theme.textFont(Theme.Subheadline, tagRow.isChosen ? Font.DemiBold : Font.Normal)
                    }

                    LucideIcon {
                        id: check

                        anchors.right: parent.right
                        anchors.rightMargin: LedgerSheetMetrics.tagRowInsetH
                        anchors.verticalCenter: parent.verticalCenter
                        name: tagRow.isChosen ? "circle-check" : "circle"
                        size: LedgerSheetMetrics.tagCheckSize
                        color: tagRow.isChosen ? Theme.accent : Theme.textSecondary
                        opacity: tagRow.isChosen ? 1 : LedgerSheetMetrics.tagUncheckedOpacity
                    }

                    Rectangle {
                        anchors.bottom: parent.bottom
                        x: LedgerSheetMetrics.tagDividerIndent
                        width: parent.width - x
                        height: Kit.hairlineWidth
                        visible: tagRow.showsDivider
                        color: Theme.hairline
                    }

                    TapHandler {
                        onTapped: sheet.picker.toggleTag(tagRow.tagId)
                    }
                }
            }

            Column {
                objectName: "tagEmptyState"
                visible: sheet.picker.showsEmptyState
                width: parent.width
                topPadding: LedgerSheetMetrics.emptyStateInsetV
                bottomPadding: LedgerSheetMetrics.emptyStateInsetV
                spacing: LedgerSheetMetrics.ledgerSheetRowSpacing

                LucideIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "hash"
                    size: LedgerSheetMetrics.emptyIconSize
                    color: Theme.textSecondary
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: sheet.picker.emptyTitle
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Type a name above to create a tag.")
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption)
                }
            }
        }
    }
}
