pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts.Detail
import Fenlark.LedgerKit.Feed

// The "Transactions" section: the shared feed of the loaded pages with the screen's paging footer,
// four pulsing skeleton rows while the first page loads, or the empty card. Rows coming into the
// viewport, and the footer, ask for the next page; the facade pages only near the end.
Column {
    id: section

    required property AccountDetailScreenModel model
    required property Flickable viewport

    // Whether an item of this section lies inside the viewport now.
    function inView(item: Item): bool {
        if (!item.visible || section.viewport === null)
            return false;
        const top = item.mapToItem(section.viewport.contentItem, 0, 0).y;
        return top + item.height >= section.viewport.contentY && top <= section.viewport.contentY + section.viewport.height;
    }

    objectName: "accounts-detail-transactions"
    spacing: AccountDetailMetrics.listSpacing

    Text {
        x: AccountDetailMetrics.listTitleInset
        text: qsTr("Transactions")
        textFormat: Text.PlainText
        font: Theme.tracked(Theme.textFont(Theme.Caption, Font.DemiBold), AccountDetailMetrics.sectionTracking, true)
        color: AccountDetailPalette.inkSecondary
    }

    // The feed is drawn higher by its first month header's top inset.
    Item {
        objectName: "accounts-detail-feed"
        visible: section.model.listState === AccountDetailScreenModel.Feed
        width: section.width
        height: Math.max(0, feed.height - AccountDetailMetrics.feedLift)

        TransactionFeedList {
            id: feed

            y: -AccountDetailMetrics.feedLift
            width: parent.width
            model: section.model.feed
            viewport: section.viewport
            footer: Item {
                id: footer

                readonly property bool shown: {
                    section.viewport.contentY;
                    section.viewport.height;
                    return section.model.footerShown && section.inView(footer);
                }

                objectName: "accounts-detail-footer"
                visible: section.model.footerShown
                height: visible ? footerRow.implicitHeight + 2 * AccountDetailMetrics.footerPadding + Kit.cardPadding : 0
                // A turn later: the page it asks for changes the footer, which this binding reads.
                onShownChanged: {
                    if (footer.shown)
                        askSoon.restart();
                }

                Timer {
                    id: askSoon

                    interval: 0
                    onTriggered: section.model.footerAppeared()
                }

                // The list changes with each page: the footer asks again when it is still in view.
                Connections {
                    target: section.model

                    function onListChanged(): void {
                        if (footer.shown)
                            section.model.footerAppeared();
                    }
                }

                Row {
                    id: footerRow

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Kit.cardPadding + AccountDetailMetrics.footerPadding
                    spacing: AccountDetailMetrics.pillSpacing

                    KitSpinner {
                        anchors.verticalCenter: parent.verticalCenter
                        size: AccountDetailMetrics.footerSpinnerSize
                    }

                    Text {
                        text: qsTr("Loading more transactions...")
                        textFormat: Text.PlainText
                        font: Theme.textFont(Theme.Caption)
                        color: AccountDetailPalette.inkSecondary
                    }
                }
            }
            onOpen: transactionId => section.model.openTransaction(transactionId)
            onRowAppeared: transactionId => section.model.rowAppeared(transactionId)
        }
    }

    Column {
        objectName: "accounts-detail-loading"
        visible: section.model.listState === AccountDetailScreenModel.Loading
        width: section.width
        spacing: AccountDetailMetrics.skeletonSpacing

        Repeater {
            model: AccountDetailMetrics.skeletonCount

            AccountDetailSkeletonRow {
                width: section.width
            }
        }
    }

    AccountDetailCard {
        objectName: "accounts-detail-empty"
        visible: section.model.listState === AccountDetailScreenModel.Empty
        width: section.width
        padding: AccountDetailMetrics.emptyPaddingV

        Column {
            width: parent.width
            spacing: AccountDetailMetrics.emptySpacing

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No activity yet")
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                color: AccountDetailPalette.ink
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Transactions for this account will appear here.")
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Caption)
                color: AccountDetailPalette.inkSecondary
            }
        }
    }
}
