pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts.Detail

// The "Transactions" section: the feed of the loaded pages with the paging footer, four pulsing
// skeleton rows while the first page loads, or the empty card. Rows near the end, and the footer,
// ask for the next page when they come into the viewport.
Column {
    id: section

    required property AccountDetailScreenModel model
    required property Flickable viewport

    // How many entries from the end still ask for more as they come into view; the facade pages
    // on the last 8 rows, headers come between them.
    readonly property int pagingReach: 16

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

    Column {
        objectName: "accounts-detail-feed"
        visible: section.model.listState === AccountDetailScreenModel.Feed
        width: section.width

        Repeater {
            id: entries

            model: section.model.feed

            AccountDetailFeedEntry {
                id: feedEntry

                required property int index

                readonly property bool nearEnd: feedEntry.isRow && feedEntry.index >= entries.count - section.pagingReach
                readonly property bool shown: {
                    section.viewport.contentY;
                    section.viewport.height;
                    return feedEntry.nearEnd && section.inView(feedEntry);
                }

                objectName: feedEntry.isRow ? "accounts-detail-row" : "accounts-detail-header-entry"
                width: section.width
                onClicked: section.model.openEntry(feedEntry.index)
                onShownChanged: {
                    if (feedEntry.shown)
                        section.model.entryShown(feedEntry.index);
                }
            }
        }

        Item {
            id: footer

            readonly property bool shown: {
                section.viewport.contentY;
                section.viewport.height;
                entries.count;
                return section.model.footerShown && section.inView(footer);
            }

            objectName: "accounts-detail-footer"
            visible: section.model.footerShown
            width: section.width
            height: footerRow.implicitHeight + 2 * AccountDetailMetrics.footerPadding + AccountDetailMetrics.cardPadding
            // A new page makes the footer ask again when it is still in view.
            onShownChanged: {
                if (footer.shown)
                    section.model.footerAppeared();
            }

            Connections {
                target: entries

                function onCountChanged(): void {
                    if (footer.shown)
                        section.model.footerAppeared();
                }
            }

            Row {
                id: footerRow

                anchors.horizontalCenter: parent.horizontalCenter
                y: AccountDetailMetrics.cardPadding + AccountDetailMetrics.footerPadding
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
