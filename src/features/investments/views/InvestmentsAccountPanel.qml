pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Investments

// One investment account in the page's side panel: its institution, name and value with the
// latest change, then its price dates, allocation and holdings, or the note of why no positions
// show with what fixes it. A holding stacks its detail over the account; back or Escape ends it.
// "Account details" asks for the account's detail screen, which the page shows in a panel of its own.
Rectangle {
    id: panel

    required property InvestmentsPanelModel model
    required property EscapeStack escapeStack

    readonly property bool stacked: panel.model.account.values.isStacked

    signal closeClicked()

    objectName: "investment-account-panel"
    color: Theme.panelBackground

    Item {
        id: column

        anchors.fill: parent
        opacity: panel.stacked ? 0 : 1
        enabled: !panel.stacked

        Behavior on opacity {
            NumberAnimation { duration: InvestmentsMetrics.stackDuration * Kit.motionScale; easing.type: Easing.InOutQuad }
        }

        InvestmentsPanelHeader {
            id: header

            width: column.width
            title: panel.model.account.values.typeTitle
            onClosePanel: panel.closeClicked()

            PageButton {
                objectName: "investment-account-details"
                title: qsTr("Account details")
                isOutlined: true
                onClicked: panel.model.openAccountDetail()
            }
        }

        Flickable {
            id: scroller

            anchors.top: header.bottom
            anchors.bottom: column.bottom
            width: column.width
            contentWidth: width
            contentHeight: stack.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: stack

                x: InvestmentsMetrics.panelPaddingH
                width: scroller.width - 2 * InvestmentsMetrics.panelPaddingH
                topPadding: InvestmentsMetrics.panelPaddingTop
                bottomPadding: InvestmentsMetrics.sheetPaddingBottom

                InvestmentsAccountPanelSummary {
                    width: stack.width
                    section: panel.model.account
                }

                InvestmentsAccountPanelNotes {
                    visible: panel.model.account.values.isReady
                    width: stack.width
                    section: panel.model.account
                }

                InvestmentsAccountPanelAllocation {
                    visible: panel.model.account.values.isReady && panel.model.account.values.showsAllocation
                    width: stack.width
                    model: panel.model
                }

                InvestmentsAccountPanelHoldings {
                    visible: panel.model.account.values.isReady
                    width: stack.width
                    model: panel.model
                }

                InvestmentsAccountPanelState {
                    visible: !panel.model.account.values.isReady
                    width: stack.width
                    model: panel.model
                }
            }
        }
    }

    // The stacked holding, in from the trailing edge.
    InvestmentsHoldingPanel {
        id: holding

        objectName: "investment-account-panel-holding"
        visible: x < panel.width
        x: panel.stacked ? 0 : panel.width
        width: panel.width
        height: panel.height
        model: panel.model
        onCloseClicked: panel.closeClicked()
        onBackClicked: panel.model.unstackHolding()

        Behavior on x {
            NumberAnimation { duration: InvestmentsMetrics.stackDuration * Kit.motionScale; easing.type: Easing.InOutQuad }
        }
    }

    EscapeHandler {
        stack: panel.escapeStack
        active: panel.stacked
        onEscaped: panel.model.unstackHolding()
    }
}
