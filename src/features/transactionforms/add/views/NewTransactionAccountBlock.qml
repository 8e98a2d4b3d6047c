pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The middle of the new-transaction form: the type segments of the current group over one card.
// A regular transaction's card holds the date and account buttons, the calendar and account list
// that open under them, and the category section with its list; a transfer's card holds the date
// button, its calendar and the from-and-to card. While the category list is open, the segments
// and the rows above the category section are dimmed and take no clicks.
Column {
    id: block

    required property AddTransactionForm form
    // The segments and cards of a newly switched mode fade in from clear (0 to 1).
    property real modeReveal: 1

    signal searchFocused(int field)
    signal picking()

    function focusCategorySearch(): void {
        categorySearch.focusField();
    }

    spacing: TransactionFormMetrics.sectionInnerSpacing

    QtObject {
        id: _metrics

        readonly property real cardRadius: Kit.formCardRadius
        readonly property real cellPaddingH: Kit.formCardPadding
        readonly property real cellPaddingV: 6
        readonly property real cellMinHeight: 44
        readonly property real categoryMinHeight: 48
        readonly property real markDot: 7
        readonly property real openRimOpacity: TransactionFormMetrics.openRimOpacity
    }

    // Inline components do not see this file's ids: they take the form and use the metrics singletons.
    component Dimmed: Item {
        required property AddTransactionForm form
        readonly property bool isDimmed: form.dimsOtherCards

        opacity: isDimmed ? TransactionFormMetrics.dimmedOpacity : 1
        enabled: !isDimmed

        Behavior on opacity {
            NumberAnimation {
                duration: TransactionFormMetrics.dimDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }

    component DateCell: Item {
        id: dateCell

        required property AddTransactionForm form

        implicitHeight: Math.max(44, dateColumn.implicitHeight + 12)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Date: %1").arg(dateCell.form.date.values.text)
        Accessible.onPressAction: {
            if (!dateCell.form.isSaving)
                dateCell.form.toggleDatePicker();
        }

        Column {
            id: dateColumn

            x: Kit.formCardPadding
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 2 * Kit.formCardPadding
            spacing: Kit.spacingLine

            EditFieldLabel { text: qsTr("Date") }

            Text {
                width: parent.width
                text: dateCell.form.date.values.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textPrimary
                font: Theme.textFontSized(Theme.Body, 13.5, Font.DemiBold)
            }
        }

        TapHandler {
            enabled: !dateCell.form.isSaving
            onTapped: dateCell.form.toggleDatePicker()
        }
    }

    component Calendar: Column {
        id: calendarSection

        required property AddTransactionForm form

        visible: calendarSection.form.date.values.isPickerExpanded

        PanelHairline { width: parent.width }

        DatePickerModel {
            id: picker

            date: calendarSection.form.date.values.date
            onChosen: (date) => calendarSection.form.setDate(date)
            // Each opening starts at the chosen day's month.
            Component.onCompleted: picker.showChosenMonth()
        }

        onVisibleChanged: {
            if (calendarSection.visible)
                picker.showChosenMonth();
        }

        Item {
            width: parent.width
            height: calendar.implicitHeight + 2 * TransactionFormMetrics.listInset

            DatePickerCalendar {
                id: calendar

                objectName: "addTransactionCalendar"
                anchors.horizontalCenter: parent.horizontalCenter
                y: TransactionFormMetrics.listInset
                enabled: !calendarSection.form.isSaving
                picker: picker
            }
        }
    }

    component Messages: Column {
        id: messages

        required property var lines

        x: Kit.formCardPadding
        width: parent.width - 2 * Kit.formCardPadding
        bottomPadding: TransactionFormMetrics.messageBottomPadding
        spacing: Kit.spacingList
        visible: messages.lines.some((line) => line.message !== "")

        Repeater {
            model: messages.lines

            FieldMessageLabel {
                required property var modelData

                objectName: modelData.name
                width: messages.width
                message: modelData.message
            }
        }
    }

    Dimmed {
        width: parent.width
        height: segments.implicitHeight
        form: block.form

        SegmentedToggle {
            id: segments

            objectName: "addTransactionType"
            width: parent.width
            opacity: block.modeReveal
            bare: true
            enabled: !block.form.isSaving
            options: block.form.typeSection.values.options
            selection: block.form.typeSection.values.selected
            onSelected: (value) => block.form.setType(value)
        }
    }

    Item {
        objectName: "txn-card-account"
        width: parent.width
        height: regular.implicitHeight
        visible: !block.form.isTransferMode
        opacity: block.modeReveal

        Rectangle {
            anchors.fill: parent
            radius: _metrics.cardRadius
            color: Theme.brand.card
        }

        Column {
            id: regular

            width: parent.width

            Dimmed {
                width: parent.width
                height: upper.implicitHeight
                form: block.form

                Column {
                    id: upper

                    width: parent.width

                    Row {
                        width: parent.width

                        DateCell {
                            objectName: "addTransactionDate"
                            width: (parent.width - Kit.hairlineWidth) / 2
                            form: block.form
                        }

                        Rectangle {
                            width: Kit.hairlineWidth
                            height: accountCell.height
                            color: Theme.hairline
                        }

                        Item {
                            id: accountCell

                            objectName: "addTransactionAccount"
                            width: (parent.width - Kit.hairlineWidth) / 2
                            implicitHeight: Math.max(_metrics.cellMinHeight, accountColumn.implicitHeight + 2 * _metrics.cellPaddingV)
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Account: %1").arg(block.form.account.values.name)
                            Accessible.onPressAction: block.form.toggleAccountList()

                            Column {
                                id: accountColumn

                                x: _metrics.cellPaddingH
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 2 * _metrics.cellPaddingH - accountChevron.width - 4
                                spacing: Kit.spacingLine

                                EditFieldLabel { text: qsTr("Account") }

                                Text {
                                    width: parent.width
                                    text: block.form.account.values.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: block.form.account.values.hasAccount ? Theme.textPrimary : Theme.textSecondary
                                    font: Theme.textFontSized(Theme.Body, 13.5, Font.DemiBold)
                                }
                            }

                            LucideIcon {
                                id: accountChevron

                                anchors.right: parent.right
                                anchors.rightMargin: _metrics.cellPaddingH
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevron-down"
                                size: 11
                                color: Theme.accent
                                rotation: block.form.account.values.isListExpanded ? 180 : 0
                            }

                            TapHandler {
                                enabled: !block.form.isSaving
                                onTapped: block.form.toggleAccountList()
                            }
                        }
                    }

                    Calendar {
                        width: parent.width
                        form: block.form
                    }

                    Column {
                        width: parent.width
                        visible: block.form.account.values.isListExpanded

                        PanelHairline { width: parent.width }

                        AccountChooserCard {
                            x: TransactionFormMetrics.listInset
                            width: parent.width - 2 * TransactionFormMetrics.listInset
                            topPadding: TransactionFormMetrics.listInset
                            bottomPadding: TransactionFormMetrics.listInset
                            rows: block.form.account.rows
                            search: block.form.account.values.search
                            listHeight: block.form.account.values.listHeight
                            onSearched: (term) => block.form.setAccountSearch(term)
                            onSearchFocused: block.searchFocused(AddTransactionForm.AccountSearchField)
                            onChosen: (accountId) => {
                                block.picking();
                                block.form.chooseAccount(accountId);
                            }
                        }
                    }
                }
            }

            PanelHairline { width: parent.width }

            Column {
                objectName: "txn-card-category"
                width: parent.width

                Item {
                    objectName: "addTransactionCategory"
                    width: parent.width
                    height: Math.max(_metrics.categoryMinHeight, categoryRow.implicitHeight)
                    visible: !block.form.split.values.isEnabled
                    Accessible.role: Accessible.Button
                    Accessible.name: block.form.category.values.name
                    Accessible.onPressAction: block.form.toggleCategoryList()

                    Row {
                        id: categoryRow

                        x: _metrics.cellPaddingH
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 2 * _metrics.cellPaddingH
                        spacing: TransactionFormMetrics.categoryBadgeSpacing

                        Item {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(markIcon.implicitWidth, _metrics.markDot)
                            height: Math.max(markIcon.implicitHeight, _metrics.markDot)

                            Text {
                                id: markIcon

                                anchors.centerIn: parent
                                visible: block.form.category.values.hasIcon
                                text: block.form.category.values.icon
                                textFormat: Text.PlainText
                                font.pixelSize: 15
                            }

                            Rectangle {
                                anchors.centerIn: parent
                                visible: !block.form.category.values.hasIcon
                                width: _metrics.markDot
                                height: _metrics.markDot
                                radius: _metrics.markDot / 2
                                color: block.form.category.values.hasColor ? block.form.category.values.color : Theme.accent
                            }
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 60
                            text: block.form.category.values.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: Theme.textPrimary
                            font: Theme.textFontSized(Theme.Body, 14, Font.DemiBold)
                        }
                    }

                    LucideIcon {
                        anchors.right: parent.right
                        anchors.rightMargin: _metrics.cellPaddingH
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron-down"
                        size: 13
                        color: Theme.accent
                        rotation: block.form.category.values.isListExpanded ? 180 : 0
                    }

                    TapHandler {
                        enabled: !block.form.isSaving
                        onTapped: block.form.toggleCategoryList()
                    }
                }

                Text {
                    objectName: "addTransactionSplitNote"
                    x: _metrics.cellPaddingH
                    width: parent.width - 2 * _metrics.cellPaddingH
                    visible: block.form.split.values.isEnabled
                    topPadding: TransactionFormMetrics.listInset
                    bottomPadding: TransactionFormMetrics.listInset
                    text: qsTr("Split across categories. Use Edit Split to change the lines.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Footnote)
                }

                Column {
                    width: parent.width
                    visible: block.form.category.values.isListExpanded && !block.form.split.values.isEnabled

                    PanelHairline { width: parent.width }

                    Column {
                        x: TransactionFormMetrics.listInset
                        width: parent.width - 2 * TransactionFormMetrics.listInset
                        topPadding: TransactionFormMetrics.listInset
                        bottomPadding: TransactionFormMetrics.listInset
                        spacing: Kit.spacingInline

                        WebSearchField {
                            id: categorySearch

                            objectName: "categorySearch"
                            width: parent.width
                            prompt: qsTr("Search categories")
                            style: WebSearchFieldStyle.Field
                            text: block.form.category.values.search
                            onTextChanged: block.form.setCategorySearch(text)
                            onSubmit: block.form.submitCategorySearch()
                            onIsFocusedChanged: {
                                if (isFocused)
                                    block.searchFocused(AddTransactionForm.CategorySearchField);
                            }
                        }

                        ListView {
                            id: categoryList

                            width: parent.width
                            height: block.form.category.values.listHeight
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: block.form.category.rows

                            delegate: ListRowButton {
                                id: categoryChoice

                                required property string choiceId
                                required property string name
                                required property string color
                                required property string icon
                                required isSelected

                                objectName: "categoryChoice-" + choiceId
                                width: ListView.view.width
                                minHeight: 50
                                Accessible.name: name
                                onClicked: {
                                    block.picking();
                                    block.form.chooseCategory(choiceId);
                                }

                                Row {
                                    width: parent.width
                                    spacing: Kit.spacingBadge

                                    CategoryIconBadge {
                                        anchors.verticalCenter: parent.verticalCenter
                                        icon: categoryChoice.icon
                                        color: categoryChoice.color !== "" ? categoryChoice.color : Theme.textSecondary
                                        size: 22
                                    }

                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: parent.width - 32
                                        text: categoryChoice.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        color: Theme.textPrimary
                                        font: Theme.textFont(Theme.Subheadline)
                                    }
                                }
                            }

                            Text {
                                anchors.centerIn: parent
                                visible: categoryList.count === 0
                                text: qsTr("No categories found")
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font: Theme.textFont(Theme.Footnote)
                            }
                        }
                    }
                }
            }

            Messages {
                lines: [{ name: "addTransactionAccountMessage", message: block.form.account.values.message },
                    { name: "addTransactionCategoryMessage", message: block.form.category.values.message },
                    { name: "addTransactionSplitMessage", message: block.form.split.values.message }]
            }
        }

        // The rim over the content, so an open row's wash does not cover it.
        Rectangle {
            anchors.fill: parent
            radius: _metrics.cardRadius
            color: "transparent"
            border.width: Kit.hairlineWidth
            border.color: block.form.isCardHighlighted ? Qt.alpha(Theme.accent, _metrics.openRimOpacity) : Theme.hairline
        }
    }

    Item {
        objectName: "txn-card-transfer"
        width: parent.width
        height: transfer.implicitHeight
        visible: block.form.isTransferMode
        opacity: block.modeReveal

        Rectangle {
            anchors.fill: parent
            radius: _metrics.cardRadius
            color: Theme.brand.card
        }

        Column {
            id: transfer

            width: parent.width

            DateCell {
                objectName: "addTransferDate"
                width: parent.width
                form: block.form
            }

            Calendar {
                width: parent.width
                form: block.form
            }

            PanelHairline { width: parent.width }

            TransferAccountFlowCard {
                width: parent.width
                chooser: block.form.transferCard
                embedded: true
                onSearchFocused: block.searchFocused(AddTransactionForm.TransferSearchField)
            }

            Messages {
                lines: [{ name: "transferSourceMessage", message: block.form.account.values.message },
                    { name: "transferAccountMessage", message: block.form.account.values.transferMessage }]
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: _metrics.cardRadius
            color: "transparent"
            border.width: Kit.hairlineWidth
            border.color: Theme.hairline
        }
    }
}
