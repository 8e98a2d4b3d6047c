pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Accounts

// The chooser inside a setup card: the current choice, and while open a search and the options
// of the card's picker model.
Rectangle {
    id: picker

    required property string triggerIcon
    required property string triggerTitle
    required property string triggerSubtitle
    required property bool isOpen
    // The open picker's model; null while closed.
    property AccountLinkPickerModel model: null

    signal toggled()

    implicitHeight: column.implicitHeight
    radius: SetupMetrics.pickerRadius
    color: AccountsPalette.cardBase
    border.width: Kit.hairlineWidth
    border.color: AccountsPalette.hairline
    clip: true

    Behavior on implicitHeight {
        NumberAnimation { duration: SetupMetrics.openDuration * Kit.motionScale; easing.type: Easing.OutQuad }
    }

    Column {
        id: column

        width: picker.width

        Item {
            id: trigger

            objectName: "account-link-picker-trigger"
            width: column.width
            implicitHeight: triggerRow.implicitHeight + 2 * SetupMetrics.triggerPaddingV
            Accessible.role: Accessible.Button
            Accessible.name: picker.triggerTitle
            Accessible.description: picker.triggerSubtitle
            Accessible.onPressAction: picker.toggled()

            HoverHandler {
                id: hover
            }

            TapHandler {
                onTapped: picker.toggled()
            }

            Rectangle {
                anchors.fill: parent
                radius: SetupMetrics.pickerRadius
                color: picker.isOpen ? SetupPalette.mintTint : hover.hovered ? AccountsPalette.selectionFill : "transparent"
            }

            Row {
                id: triggerRow

                x: SetupMetrics.triggerPaddingH
                width: trigger.width - 2 * SetupMetrics.triggerPaddingH
                anchors.verticalCenter: parent.verticalCenter
                spacing: SetupMetrics.triggerSpacing

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: picker.triggerIcon
                    size: SetupMetrics.iconSize
                    color: AccountsPalette.accentText
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: triggerRow.width - 2 * SetupMetrics.iconSize - 2 * triggerRow.spacing

                    Text {
                        objectName: "account-link-picker-title"
                        width: parent.width
                        text: picker.triggerTitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.manrope(SetupMetrics.titleSize, Font.Medium)
                        color: AccountsPalette.ink
                    }

                    Text {
                        width: parent.width
                        text: picker.triggerSubtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: Theme.manrope(SetupMetrics.subtitleSize, Font.Normal)
                        color: AccountsPalette.inkSecondary
                    }
                }

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: SetupMetrics.iconSize
                    color: AccountsPalette.inkSecondary
                    rotation: picker.isOpen ? 180 : 0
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
                color: AccountsPalette.hairline
            }

            Item {
                width: list.width
                implicitHeight: search.implicitHeight + 2 * SetupMetrics.searchPadding

                WebSearchField {
                    id: search

                    objectName: "account-link-picker-search"
                    x: SetupMetrics.searchPadding
                    y: SetupMetrics.searchPadding
                    width: parent.width - 2 * SetupMetrics.searchPadding
                    prompt: qsTr("Search accounts")
                    style: WebSearchFieldStyle.Field
                    text: picker.model ? picker.model.search : ""
                    onTextChanged: if (picker.model) picker.model.search = text
                }
            }

            Rectangle {
                width: list.width
                height: Kit.hairlineWidth
                color: AccountsPalette.hairline
            }

            ListView {
                id: options

                objectName: "account-link-picker-options"
                width: list.width
                height: Math.min(contentHeight, SetupMetrics.listMaxHeight)
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                topMargin: SetupMetrics.listPaddingV
                bottomMargin: SetupMetrics.listPaddingV
                model: picker.model ? picker.model.options : null

                T.ScrollBar.vertical: T.ScrollBar {
                    policy: T.ScrollBar.AsNeeded
                    contentItem: Rectangle {
                        implicitWidth: SetupMetrics.scrollBarWidth
                        radius: SetupMetrics.scrollBarWidth / 2
                        color: AccountsPalette.hairline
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
                    implicitHeight: entry.kind === AccountLinkPickerModel.Header ? header.implicitHeight
                                  : entry.kind === AccountLinkPickerModel.NothingFound ? nothing.implicitHeight
                                  : choiceButton.implicitHeight

                    Text {
                        id: header

                        visible: entry.kind === AccountLinkPickerModel.Header
                        width: entry.width
                        leftPadding: SetupMetrics.headerPaddingH
                        rightPadding: SetupMetrics.headerPaddingH
                        topPadding: SetupMetrics.headerPaddingTop
                        bottomPadding: SetupMetrics.headerPaddingBottom
                        text: entry.title
                        textFormat: Text.PlainText
                        font: Theme.tracked(Theme.manrope(SetupMetrics.headerSize, Font.DemiBold), SetupMetrics.headerTracking, true)
                        color: AccountsPalette.inkSecondary
                    }

                    Text {
                        id: nothing

                        visible: entry.kind === AccountLinkPickerModel.NothingFound
                        width: entry.width
                        topPadding: SetupMetrics.nothingPaddingV
                        bottomPadding: SetupMetrics.nothingPaddingV
                        horizontalAlignment: Text.AlignHCenter
                        text: entry.title
                        textFormat: Text.PlainText
                        font: Theme.manrope(SetupMetrics.titleSize, Font.Normal)
                        color: AccountsPalette.inkSecondary
                    }

                    LinkPickerOption {
                        id: choiceButton

                        objectName: "account-link-option"
                        visible: entry.kind === AccountLinkPickerModel.Create || entry.kind === AccountLinkPickerModel.Account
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
