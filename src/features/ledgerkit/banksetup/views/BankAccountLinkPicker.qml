pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.LedgerKit.BankSetup

// The chooser under one incoming bank account: the current choice, and while open a search and
// the options of its picker model.
Rectangle {
    id: picker

    required property string triggerIcon
    required property string triggerTitle
    required property string triggerSubtitle
    required property bool isOpen
    // The open picker's model; null while closed.
    property BankAccountLinkPickerModel model: null

    signal toggled()

    implicitHeight: column.implicitHeight
    radius: BankSetupMetrics.pickerRadius
    color: Theme.cardFill
    border.width: Kit.hairlineWidth
    border.color: Theme.hairline
    clip: true

    Behavior on implicitHeight {
        NumberAnimation { duration: BankSetupMetrics.openDuration * Kit.motionScale; easing.type: Easing.OutQuad }
    }

    Column {
        id: column

        width: picker.width

        Item {
            id: trigger

            objectName: "account-link-picker-trigger"
            width: column.width
            implicitHeight: triggerRow.implicitHeight + 2 * BankSetupMetrics.triggerPaddingV
            Accessible.role: Accessible.Button
            Accessible.name: picker.triggerTitle
            Accessible.description: picker.isOpen ? qsTr("Collapses the account choices") : qsTr("Shows the account choices")
            Accessible.onPressAction: picker.toggled()

            HoverHandler {
                id: hover
            }

            TapHandler {
                onTapped: picker.toggled()
            }

            Rectangle {
                anchors.fill: parent
                radius: BankSetupMetrics.pickerRadius
                color: picker.isOpen ? Theme.highlightFill : hover.hovered ? Theme.accentSoft : "transparent"
            }

            Row {
                id: triggerRow

                x: BankSetupMetrics.triggerPaddingH
                width: trigger.width - 2 * BankSetupMetrics.triggerPaddingH
                anchors.verticalCenter: parent.verticalCenter
                spacing: BankSetupMetrics.triggerSpacing

                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: BankSetupMetrics.iconColumn
                    height: BankSetupMetrics.iconColumn

                    LucideIcon {
                        anchors.centerIn: parent
                        name: picker.triggerIcon
                        size: BankSetupMetrics.triggerIconSize
                        stroke: LucideIconImage.Heavy
                        color: Theme.accent
                    }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: triggerRow.width - 2 * BankSetupMetrics.iconColumn - 2 * triggerRow.spacing
                    spacing: BankSetupMetrics.lineSpacing

                    Text {
                        objectName: "account-link-picker-title"
                        width: parent.width
                        text: picker.triggerTitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.textFont(Theme.Subheadline, Font.Medium)
                        color: Theme.textPrimary
                    }

                    Text {
                        width: parent.width
                        text: picker.triggerSubtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.textFont(Theme.Caption)
                        color: Theme.textSecondary
                    }
                }

                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: BankSetupMetrics.iconColumn
                    height: BankSetupMetrics.iconColumn

                    LucideIcon {
                        anchors.centerIn: parent
                        name: "chevron-down"
                        size: BankSetupMetrics.chevronSize
                        stroke: LucideIconImage.Heavy
                        color: Theme.textSecondary
                        rotation: picker.isOpen ? 180 : 0
                    }
                }
            }
        }

        Column {
            id: list

            width: column.width
            visible: picker.isOpen && picker.model !== null
            // The search takes the keys as the list opens.
            onVisibleChanged: if (visible) search.focusField()

            Rectangle {
                width: list.width
                height: Kit.hairlineWidth
                color: Theme.hairline
            }

            Item {
                width: list.width
                implicitHeight: search.implicitHeight + 2 * BankSetupMetrics.searchPadding

                WebSearchField {
                    id: search

                    objectName: "account-link-picker-search"
                    x: BankSetupMetrics.searchPadding
                    y: BankSetupMetrics.searchPadding
                    width: parent.width - 2 * BankSetupMetrics.searchPadding
                    prompt: qsTr("Search accounts")
                    style: WebSearchFieldStyle.Field
                    text: picker.model ? picker.model.search : ""
                    onTextChanged: if (picker.model) picker.model.search = text
                }
            }

            Rectangle {
                width: list.width
                height: Kit.hairlineWidth
                color: Theme.hairline
            }

            ListView {
                id: options

                objectName: "account-link-picker-options"
                width: list.width
                height: Math.min(contentHeight + topMargin + bottomMargin, BankSetupMetrics.listMaxHeight)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                topMargin: BankSetupMetrics.listPaddingV
                bottomMargin: BankSetupMetrics.listPaddingV
                model: picker.model ? picker.model.options : null
                // Rows are made as they show, none ahead in the background: a search that takes
                // away a row still being made left the view asking to cancel a row past the list.
                cacheBuffer: 0

                T.ScrollBar.vertical: T.ScrollBar {
                    policy: T.ScrollBar.AsNeeded
                    contentItem: Rectangle {
                        implicitWidth: BankSetupMetrics.scrollBarWidth
                        radius: BankSetupMetrics.scrollBarWidth / 2
                        color: Theme.hairline
                    }
                }

                delegate: Item {
                    id: entry

                    required property int kind
                    required property string icon
                    required property string title
                    required property string subtitle
                    required property bool isSelected
                    required property bool isDisabled
                    required property string choice

                    width: options.width
                    implicitHeight: entry.kind === BankAccountLinkPickerModel.Header ? header.implicitHeight
                                  : entry.kind === BankAccountLinkPickerModel.NothingFound ? nothing.implicitHeight
                                  : choiceButton.implicitHeight

                    Text {
                        id: header

                        visible: entry.kind === BankAccountLinkPickerModel.Header
                        width: entry.width
                        leftPadding: BankSetupMetrics.headerPaddingH
                        rightPadding: BankSetupMetrics.headerPaddingH
                        topPadding: BankSetupMetrics.headerPaddingTop
                        bottomPadding: BankSetupMetrics.headerPaddingBottom
                        text: entry.title
                        textFormat: Text.PlainText
                        font: Theme.tracked(Theme.textFont(Theme.Caption2, Font.DemiBold), BankSetupMetrics.headerTracking, true)
                        color: Theme.textSecondary
                    }

                    Text {
                        id: nothing

                        visible: entry.kind === BankAccountLinkPickerModel.NothingFound
                        width: entry.width
                        topPadding: BankSetupMetrics.nothingPaddingV
                        bottomPadding: BankSetupMetrics.nothingPaddingV
                        horizontalAlignment: Text.AlignHCenter
                        text: entry.title
                        textFormat: Text.PlainText
                        font: Theme.textFont(Theme.Subheadline)
                        color: Theme.textSecondary
                    }

                    BankAccountLinkOption {
                        id: choiceButton

                        objectName: "account-link-option"
                        visible: entry.kind === BankAccountLinkPickerModel.Create || entry.kind === BankAccountLinkPickerModel.Account
                        width: entry.width
                        iconName: entry.icon
                        title: entry.title
                        subtitle: entry.subtitle
                        isSelected: entry.isSelected
                        isDisabled: entry.isDisabled
                        onClicked: if (picker.model) picker.model.choose(entry.choice)
                    }
                }
            }
        }
    }
}
