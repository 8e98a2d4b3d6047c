pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

// The paging footer of a transaction history: the loading row while a page loads or while more
// pages exist; the load-more form asks for the next page each time it comes on screen.
Item {
    id: footer

    required property HistoryLoadingFooterState footerState

    implicitHeight: loader.implicitHeight

    Component {
        id: loadingRow

        Item {
            implicitHeight: content.implicitHeight + 2 * LedgerSheetMetrics.footerInsetV

            Row {
                id: content

                anchors.centerIn: parent
                spacing: LedgerSheetMetrics.footerSpacing

                KitSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    tint: Theme.accent
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Loading more transactions..."
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption, Font.Medium)
                }
            }
        }
    }

    Component {
        id: loadMoreRow

        Loader {
            sourceComponent: loadingRow
            Component.onCompleted: footer.footerState.loadMoreRowShown()
        }
    }

    Loader {
        id: loader

        width: parent.width
        sourceComponent: {
            switch (footer.footerState.form) {
            case HistoryLoadingFooterState.Loading: return loadingRow;
            case HistoryLoadingFooterState.LoadMore: return loadMoreRow;
            default: return null;
            }
        }
    }
}
