pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// A transfer's accounts: the "FROM ACCOUNT" slot over its list, an arrow, and the "TO ACCOUNT"
// slot over its list. Tapping a slot unfolds a searchable list of accounts under it that leaves
// out the other side's account; a pick folds it. Embedded in a form card it draws no card of its
// own. A pick first ends text editing in the host form.
FocusScope {
    id: card

    required property TransferAccountChooser chooser
    property bool embedded: true

    signal searchFocused()

    implicitHeight: stack.implicitHeight
    clip: true

    QtObject {
        id: _metrics

        readonly property real arrowPadding: 9
    }

    Rectangle {
        anchors.fill: parent
        visible: !card.embedded
        radius: Kit.cardRadiusLarge
        color: Theme.brand.card
    }

    // Inline components do not see this file's ids: they take the chooser and use literal metrics.
    component Slot: Item {
        id: slot

        required property TransferAccountChooser chooser
        required property int side
        required property string title
        required property string value
        required property bool chosen
        required property bool isCard
        required property bool locked
        readonly property bool isOpen: slot.chooser.expandedSide === slot.side
        readonly property bool isEnabled: !slot.chooser.isDisabled && !slot.locked
        readonly property real inset: 15
        readonly property real symbolWidth: 24

        implicitHeight: slotRow.implicitHeight + 2 * slot.inset
        opacity: slot.isEnabled || slot.locked ? 1 : Kit.disabledOpacity
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("%1: %2").arg(slot.title).arg(slot.value)
        Accessible.onPressAction: {
            if (slot.isEnabled)
                slot.chooser.toggle(slot.side);
        }

        Rectangle {
            anchors.fill: parent
            color: Theme.desktop.accentSoft
            visible: slot.isOpen
        }

        Row {
            id: slotRow

            x: slot.inset
            y: slot.inset
            width: parent.width - 2 * slot.inset
            spacing: Kit.spacingGroup

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                width: slot.symbolWidth
                name: slot.isCard ? "credit-card" : "landmark"
                size: 16
                color: Theme.accent
            }

            Column {
                width: parent.width - slot.symbolWidth - 12
                spacing: TransactionFormMetrics.slotTitleSpacing

                Text {
                    text: slot.title
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.tracked(Theme.textFont(Theme.Caption2, Font.DemiBold), 0.8, false)
                }

                Text {
                    width: parent.width
                    text: slot.value
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: slot.chosen ? Theme.textPrimary : Theme.textSecondary
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                }
            }
        }

        TapHandler {
            enabled: slot.isEnabled
            onTapped: slot.chooser.toggle(slot.side)
        }
    }

    component Chooser: Column {
        id: chooserList

        required property TransferAccountChooser chooser
        required property int side
        required property string search
        required property string searchObjectName
        readonly property bool isOpen: chooserList.chooser.expandedSide === chooserList.side

        signal picking()
        signal searchFocused()

        visible: chooserList.isOpen

        PanelHairline { width: parent.width }

        Item {
            width: parent.width
            height: search.implicitHeight + 2 * TransactionFormMetrics.listInset

            WebSearchField {
                id: search

                objectName: chooserList.searchObjectName
                x: TransactionFormMetrics.listInset
                y: TransactionFormMetrics.listInset
                width: parent.width - 2 * TransactionFormMetrics.listInset
                prompt: qsTr("Search accounts")
                style: WebSearchFieldStyle.Field
                text: chooserList.search
                onTextChanged: chooserList.chooser.setSearch(chooserList.side, text)
                onIsFocusedChanged: {
                    if (isFocused)
                        chooserList.searchFocused();
                }
            }
        }

        ListView {
            id: list

            width: parent.width
            height: chooserList.isOpen ? chooserList.chooser.listHeight : 0
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: chooserList.isOpen ? chooserList.chooser.rows : null

            delegate: AccountChoiceRow {
                x: Kit.formCardPadding
                width: ListView.view.width - 2 * Kit.formCardPadding
                enabled: !chooserList.chooser.isDisabled
                onClicked: {
                    chooserList.picking();
                    chooserList.chooser.pick(choiceId);
                }
            }

            Text {
                anchors.centerIn: parent
                visible: list.count === 0
                text: qsTr("No accounts found")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }
        }

        PanelHairline { width: parent.width }
    }

    Column {
        id: stack

        width: parent.width

        Slot {
            objectName: "transferSource"
            width: parent.width
            chooser: card.chooser
            side: TransferAccountChooser.Source
            title: card.chooser.sourceTitle
            value: card.chooser.sourceName
            chosen: card.chooser.hasSource
            isCard: card.chooser.sourceIsCard
            locked: card.chooser.isSourceLocked
        }

        Chooser {
            objectName: "transferSourceChooser"
            width: parent.width
            chooser: card.chooser
            side: TransferAccountChooser.Source
            search: card.chooser.sourceSearch
            searchObjectName: "sourceAccountSearch"
            onPicking: card.forceActiveFocus()
            onSearchFocused: card.searchFocused()
        }

        Item {
            width: parent.width
            height: arrow.height + 2 * _metrics.arrowPadding

            PanelHairline { width: parent.width }

            LucideIcon {
                id: arrow

                anchors.centerIn: parent
                name: "arrow-down"
                size: 12
                color: Theme.textSecondary
            }

            PanelHairline {
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }

        Slot {
            objectName: "transferDestination"
            width: parent.width
            chooser: card.chooser
            side: TransferAccountChooser.Destination
            title: card.chooser.destinationTitle
            value: card.chooser.destinationName
            chosen: card.chooser.hasDestination
            isCard: card.chooser.destinationIsCard
            locked: card.chooser.isDestinationLocked
        }

        Chooser {
            objectName: "transferDestinationChooser"
            width: parent.width
            chooser: card.chooser
            side: TransferAccountChooser.Destination
            search: card.chooser.destinationSearch
            searchObjectName: "destinationAccountSearch"
            onPicking: card.forceActiveFocus()
            onSearchFocused: card.searchFocused()
        }
    }

    // The rim over the content, so an open slot's wash does not cover it.
    Rectangle {
        anchors.fill: parent
        visible: !card.embedded
        radius: Kit.cardRadiusLarge
        color: "transparent"
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }
}
