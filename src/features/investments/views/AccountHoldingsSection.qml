pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts.Exports
import Fenlark.Investments

// The holdings of one investment account on its detail screen, over an overview store of its
// own: a placeholder while loading, the failure note, nothing when the overview lacks the
// account, else its status note, consent prompt or ready card with allocation and positions. A
// position opens its sheet in a side panel over the host screen.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property AccountDetailPanels panels
    required property string accountId
    // The screen the position sheet lays its panel over.
    required property Item host

    readonly property AccountHoldingsModel model: InvestmentsPages.makeHoldings(root.shell, root.stores, root.accountId, root)
    readonly property int presentation: root.model.section.values.presentation
    readonly property int block: root.model.section.values.block

    objectName: "accountDetail.holdings"
    implicitHeight: blocks.implicitHeight
    Component.onCompleted: root.model.appear()
    Component.onDestruction: root.model.disappear()

    Column {
        id: blocks

        width: root.width
        spacing: InvestmentsMetrics.holdingsStackSpacing

        Rectangle {
            objectName: "accountDetail.holdings.loading"
            visible: root.presentation === AccountHoldingsModel.Loading
            width: root.width
            height: InvestmentsMetrics.holdingsPlaceholderHeight
            radius: InvestmentsMetrics.holdingsPlaceholderRadius
            color: Theme.page.placeholder
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Loading holdings")
        }

        AccountHoldingsCard {
            objectName: "accountDetail.holdings.failed"
            visible: root.presentation === AccountHoldingsModel.Failed
            width: root.width

            AccountHoldingsNote {
                width: parent.width
                text: root.model.section.values.noteText
                icon: root.model.section.values.noteIcon
            }
        }

        AccountHoldingsCard {
            objectName: "accountDetail.holdings.message"
            visible: root.presentation === AccountHoldingsModel.Content && root.model.section.values.statusMessage.length > 0
            width: root.width
            inset: InvestmentsMetrics.holdingsMessageInset

            AccountHoldingsNote {
                width: parent.width
                text: root.model.section.values.statusMessage
                icon: "circle-check"
                tint: Theme.page.ink
                weight: Font.Medium
            }
        }

        AccountHoldingsCard {
            objectName: "accountDetail.holdings.note"
            visible: root.presentation === AccountHoldingsModel.Content && root.block === AccountHoldingsModel.NoteBlock
            width: root.width

            AccountHoldingsNote {
                width: parent.width
                text: root.model.section.values.noteText
                icon: root.model.section.values.noteIcon
            }
        }

        AccountHoldingsCard {
            objectName: "accountDetail.holdings.consent"
            visible: root.presentation === AccountHoldingsModel.Content && root.block === AccountHoldingsModel.ConsentBlock
            width: root.width

            Column {
                width: parent.width
                spacing: InvestmentsMetrics.holdingsConsentSpacing

                AccountHoldingsNote {
                    width: parent.width
                    text: root.model.section.values.noteText
                    icon: root.model.section.values.noteIcon
                }

                AccountHoldingsNote {
                    visible: root.model.section.values.consentLine === AccountHoldingsModel.EditorNote
                             || root.model.section.values.consentLine === AccountHoldingsModel.OwnerNote
                    width: parent.width
                    text: root.model.section.values.consentLineText
                    icon: root.model.section.values.consentLineIcon
                }

                AccountHoldingsActionPill {
                    objectName: "investments.showHoldings"
                    visible: root.model.section.values.consentLine === AccountHoldingsModel.ShowButton
                    title: qsTr("Show holdings")
                    busy: root.model.section.values.consentBusy
                    onClicked: root.model.showHoldings()
                }
            }
        }

        AccountHoldingsCard {
            objectName: "accountDetail.holdings.ready"
            visible: root.presentation === AccountHoldingsModel.Content && root.block === AccountHoldingsModel.ReadyBlock
            width: root.width

            Column {
                width: parent.width
                spacing: InvestmentsMetrics.holdingsReadySpacing

                Column {
                    width: parent.width
                    spacing: InvestmentsMetrics.holdingsDateSpacing

                    Text {
                        width: parent.width
                        text: root.model.section.values.priceLine
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.page.secondaryText
                        font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Medium)
                    }

                    Text {
                        visible: text.length > 0
                        width: parent.width
                        text: root.model.section.values.receivedLine
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.page.secondaryText
                        font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Medium)
                    }
                }

                Text {
                    objectName: "accountDetail.holdings.estimate"
                    visible: text.length > 0
                    width: parent.width
                    text: root.model.section.values.estimateLine
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: Theme.page.ink
                    font: Theme.manrope(InvestmentsMetrics.holdingsNoteSize, Font.DemiBold)
                }

                AccountHoldingsNote {
                    objectName: "accountDetail.holdings.stale"
                    visible: root.model.section.values.staleLine.length > 0
                    width: parent.width
                    text: root.model.section.values.staleLine
                    icon: "triangle-alert"
                    tint: Theme.warning
                    weight: Font.DemiBold
                }

                AccountHoldingsNote {
                    objectName: "accountDetail.holdings.mismatch"
                    visible: root.model.section.values.mismatchLine.length > 0
                    width: parent.width
                    text: root.model.section.values.mismatchLine
                    icon: "info"
                }
            }
        }

        AccountHoldingsCard {
            objectName: "accountDetail.holdings.allocation"
            visible: root.presentation === AccountHoldingsModel.Content && root.model.section.values.showsAllocation
            width: root.width

            Column {
                width: parent.width
                spacing: InvestmentsMetrics.holdingsAllocationSpacing

                AccountHoldingsLabel {
                    text: qsTr("Allocation")
                }

                AccountHoldingsAllocation {
                    width: parent.width
                    slices: root.model.slices
                }
            }
        }

        AccountHoldingsCard {
            visible: root.presentation === AccountHoldingsModel.Content && root.model.section.values.showsPositions
            width: root.width

            AccountHoldingsPositions {
                width: parent.width
                model: root.model
            }
        }

    }

    // The position sheet over the host screen's trailing edge; Escape and its close button
    // close it.
    ItemSidePanel {
        id: positionPanel

        objectName: "accountDetail.holdings.positionPanel"
        parent: root.host
        z: 1
        anchors.top: parent ? parent.top : undefined
        anchors.bottom: parent ? parent.bottom : undefined
        anchors.right: parent ? parent.right : undefined
        shell: root.shell
        panelWidth: InvestmentsMetrics.positionSheetWidth
        item: root.model.sheet.values.isOpen ? root.model.sheet.values.key : null
        onDismissed: root.model.closePosition()

        panel: Component {
            Item {
                property var item

                InvestmentPositionSheet {
                    anchors.fill: parent
                    model: root.model
                    onCloseClicked: root.model.closePosition()
                }
            }
        }
    }

    InvestmentsConsentSheets {
        bridge: root.model.linkBridge
        error: root.model.consentError
        onLinkDismissed: root.model.dismissLinkSheet()
        onErrorDismissed: root.model.dismissConsentError()
    }
}
