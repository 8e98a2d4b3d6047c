pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The date, the account (fixed here) and the category with its inline list: a search and the
// categories the chosen type offers. On a card whose rim takes the accent while the list is open.
Item {
    id: card

    required property EditTransactionForm form

    implicitHeight: cardContent.implicitHeight + 2 * Kit.formCardPadding

    Rectangle {
        anchors.fill: parent
        radius: Kit.formCardRadius
        color: Theme.brand.card
        border.width: Kit.hairlineWidth
        border.color: card.form.category.values.isListOpen ? Qt.alpha(Theme.accent, TransactionFormMetrics.openRimOpacity)
                                                   : Theme.hairline
    }

    Column {
        id: cardContent

        x: Kit.formCardPadding
        y: Kit.formCardPadding
        width: card.width - 2 * Kit.formCardPadding
        spacing: Kit.spacingLabel

        PremiumSectionLabel { text: qsTr("Date") }

        DatePickerField {
            objectName: "editTransactionDate"
            width: parent.width
            date: card.form.summary.values.date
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
                spacing: Kit.spacingInline

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "lock"
                    size: 14
                    color: Theme.textSecondary
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.form.summary.values.accountName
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
                spacing: Kit.spacingBadge

                CategoryIconBadge {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: card.form.category.values.icon
                    color: Theme.colorFromHex(card.form.category.values.color, Theme.textSecondary)
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.form.category.values.name
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline)
                }
            }

            TapHandler {
                enabled: !card.form.isFormDisabled
                onTapped: card.form.setCategoryListOpen(!card.form.category.values.isListOpen)
            }
        }

        Column {
            objectName: "editTransactionCategoryList"
            width: parent.width
            spacing: Kit.spacingList
            visible: card.form.category.values.isListOpen

            WebSearchField {
                objectName: "editTransactionCategorySearch"
                width: parent.width
                prompt: qsTr("Search categories")
                text: card.form.category.values.search
                onTextChanged: card.form.setCategorySearch(text)
                onIsFocusedChanged: {
                    if (isFocused)
                        card.form.fieldFocused(EditTransactionForm.CategorySearchField);
                }
            }

            Repeater {
                model: card.form.category.rows

                ListRowButton {
                    id: row

                    required property string key
                    required property string name
                    required property string color
                    required property string icon
                    required property bool chosen

                    objectName: "editTransactionCategory_" + row.key
                    width: cardContent.width
                    isSelected: row.chosen
                    onClicked: card.form.selectCategory(row.key)

                    Row {
                        spacing: Kit.spacingBadge

                        CategoryIconBadge {
                            anchors.verticalCenter: parent.verticalCenter
                            icon: row.icon
                            color: Theme.colorFromHex(row.color, Theme.textSecondary)
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: row.name
                            textFormat: Text.PlainText
                            color: row.chosen ? Theme.accentText : Theme.textPrimary
                            font: Theme.textFont(Theme.Subheadline)
                        }
                    }
                }
            }

            Text {
                visible: !card.form.category.values.hasRows
                text: qsTr("No categories found")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }

        PremiumErrorLabel {
            objectName: "editTransactionCategoryMessage"
            width: parent.width
            visible: card.form.category.values.message !== ""
            message: card.form.category.values.message
        }

        Text {
            objectName: "editTransactionExplanation"
            width: parent.width
            visible: card.form.category.values.explanation !== ""
            text: card.form.category.values.explanation
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }
}
