pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The date, the account (fixed here) and the category with its inline list: a search and the
// categories the chosen type offers. On a card whose rim takes the accent while the list is open.
Item {
    id: card

    required property EditTransactionForm form

    implicitHeight: cardContent.implicitHeight + 2 * TransactionFormMetrics.cardPadding

    Rectangle {
        anchors.fill: parent
        radius: TransactionFormMetrics.cardRadius
        color: Theme.brand.card
        border.width: Kit.hairlineWidth
        border.color: card.form.isCategoryListOpen ? Qt.alpha(Theme.accent, TransactionFormMetrics.openRimOpacity)
                                                   : Theme.hairline
    }

    Column {
        id: cardContent

        x: TransactionFormMetrics.cardPadding
        y: TransactionFormMetrics.cardPadding
        width: card.width - 2 * TransactionFormMetrics.cardPadding
        spacing: 6

        PremiumSectionLabel { text: qsTr("Date") }

        DatePickerField {
            objectName: "editTransactionDate"
            width: parent.width
            date: card.form.date
            isDisabled: card.form.isFormDisabled
            onPicked: (date) => card.form.setDate(date)
            // The calendar takes the place of an open category list.
            onOpened: card.form.setCategoryListOpen(false)
        }

        PremiumSectionLabel { text: qsTr("Account") }

        PremiumFieldBox {
            objectName: "editTransactionAccount"
            width: parent.width

            Row {
                spacing: 8

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "lock"
                    size: 14
                    color: Theme.textSecondary
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.form.accountName
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline)
                }
            }
        }

        PremiumSectionLabel { text: qsTr("Category") }

        PremiumFieldBox {
            objectName: "editTransactionCategoryButton"
            width: parent.width

            Row {
                spacing: 10

                CategoryIconBadge {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: card.form.categoryIcon
                    color: Theme.colorFromHex(card.form.categoryColor, Theme.textSecondary)
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.form.categoryName
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline)
                }
            }

            TapHandler {
                enabled: !card.form.isFormDisabled
                onTapped: card.form.setCategoryListOpen(!card.form.isCategoryListOpen)
            }
        }

        Column {
            objectName: "editTransactionCategoryList"
            width: parent.width
            spacing: 4
            visible: card.form.isCategoryListOpen

            WebSearchField {
                objectName: "editTransactionCategorySearch"
                width: parent.width
                prompt: qsTr("Search categories")
                text: card.form.categorySearch
                onTextChanged: card.form.setCategorySearch(text)
                onIsFocusedChanged: {
                    if (isFocused)
                        card.form.fieldFocused("categorySearch");
                }
            }

            Repeater {
                model: card.form.categoryRows.length

                ListRowButton {
                    id: row

                    required property int index
                    // A narrower search drops rows after this one has read its own again.
                    readonly property var modelData: card.form.categoryRows[row.index]
                                                     ?? ({ key: "", name: "", color: "", icon: "", isSelected: false })

                    objectName: "editTransactionCategory_" + row.modelData.key
                    width: cardContent.width
                    isSelected: row.modelData.isSelected
                    onClicked: card.form.selectCategory(row.modelData.key)

                    Row {
                        spacing: 10

                        CategoryIconBadge {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: row.modelData.icon
                            color: Theme.colorFromHex(row.modelData.color, Theme.textSecondary)
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.modelData.name
                            textFormat: Text.PlainText
                            color: row.modelData.isSelected ? Theme.accentText : Theme.textPrimary
                            font: Theme.textFont(Theme.Subheadline)
                        }
                    }
                }
            }

            Text {
                visible: card.form.categoryRows.length === 0
                text: qsTr("No categories found")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }

        PremiumErrorLabel {
            objectName: "editTransactionCategoryMessage"
            width: parent.width
            visible: card.form.categoryMessage !== ""
            message: card.form.categoryMessage
        }

        Text {
            objectName: "editTransactionExplanation"
            width: parent.width
            visible: card.form.explanation !== ""
            text: card.form.explanation
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }
}
