pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Transactions

// The page's controls in the window's header: download, the bulk toggle and the search field.
// The header tells it its density: compact shows the bulk toggle as its icon, tight also narrows
// the search to the width the header gives, so that the page's title always shows whole.
Row {
    id: root

    required property TransactionsPageModel model
    // Where Tab goes from the search: the page's rows, which sit elsewhere in the window.
    property Item tabTarget: null
    property int density: HeaderDensity.Regular

    signal download()

    spacing: LedgerMetrics.ledgerHeaderSpacing

    Row {
        id: buttons

        anchors.verticalCenter: parent.verticalCenter
        spacing: LedgerMetrics.headerButtonSpacing

        T.AbstractButton {
            id: download

            objectName: "transactionsDownload"
            hoverEnabled: true
            implicitWidth: LedgerMetrics.headerDownloadSize
            implicitHeight: LedgerMetrics.headerDownloadSize
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Download transactions")
            Controls.ToolTip.visible: hovered
            Controls.ToolTip.text: qsTr("Download transactions")
            onClicked: root.download()

            contentItem: Item {
                LucideIcon {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: download.hovered ? -1 : 0
                    name: "download"
                    size: LedgerMetrics.headerIcon
                    color: download.hovered ? Theme.textPrimary : Theme.textSecondary

                    Behavior on anchors.verticalCenterOffset {
                        NumberAnimation {
                            duration: LedgerMetrics.headerHoverDuration
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }
        }

        T.AbstractButton {
            id: bulkToggle

            objectName: "transactionsBulkToggle"
            visible: root.model.canEdit
            hoverEnabled: true
            leftPadding: LedgerMetrics.headerButtonPaddingH
            rightPadding: LedgerMetrics.headerButtonPaddingH
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: LedgerMetrics.headerDownloadSize
            text: root.model.bulkToggleTitle
            Accessible.role: Accessible.Button
            Accessible.name: text
            Controls.ToolTip.visible: hovered && root.density !== HeaderDensity.Regular
            Controls.ToolTip.text: text
            onClicked: root.model.toggleBulkMode()

            background: Rectangle {
                radius: LedgerMetrics.barButtonRadius
                color: root.model.isBulkMode ? Theme.desktop.highlightFill : (bulkToggle.hovered ? Theme.cardFill : "transparent")
            }

            contentItem: Row {
                spacing: LedgerMetrics.chipSpacing

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "list-checks"
                    size: LedgerMetrics.rowQuestionIcon
                    color: root.model.isBulkMode || bulkToggle.hovered ? Theme.textPrimary : Theme.textSecondary
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.density === HeaderDensity.Regular
                    text: bulkToggle.text
                    textFormat: Text.PlainText
                    color: root.model.isBulkMode || bulkToggle.hovered ? Theme.textPrimary : Theme.textSecondary
                    font: Theme.tracked(Theme.manrope(LedgerMetrics.chipNameSize, Font.DemiBold), LedgerMetrics.headerTracking)
                }
            }
        }
    }

    WebSearchField {
        id: searchField
        objectName: "transactionsSearch"
        anchors.verticalCenter: parent.verticalCenter
        // Tight: what the buttons leave of the width the header gives, never below the least.
        width: root.density === HeaderDensity.Tight
            ? Math.max(LedgerMetrics.searchMinWidth, Math.min(root.model.searchFieldWidth, root.width - buttons.width - root.spacing))
            : root.model.searchFieldWidth
        prompt: qsTr("Search transactions...")
        text: root.model.searchText
        onTextChanged: root.model.searchText = text
        onIsFocusedChanged: if (searchField.isFocused) root.model.prepareSearch()
        KeyNavigation.tab: root.tabTarget

        FilterMenuButton {
            anchors.verticalCenter: parent.verticalCenter
            menu: root.model.filterMenu
        }
    }
}
