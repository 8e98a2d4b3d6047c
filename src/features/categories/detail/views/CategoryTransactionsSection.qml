pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Feed
import Fenlark.Categories

// The panel's last section: a rule, then the category's transactions in the shared feed with the
// paging footer, the empty note, the first page's error row or placeholder rows while it loads,
// as the model's list state says. The feed pages when its loading row comes into `viewport`.
Column {
    id: section

    required property CategoryDetailModel model
    // The panel's one vertical scroll view; without one the loading row counts as on screen.
    property Flickable viewport: null

    objectName: "category-transactions"

    Rectangle {
        objectName: "category-transactions-rule"
        width: section.width
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    Item {
        width: section.width
        height: CategoryDetailMetrics.listRuleGap
    }

    Item {
        objectName: "category-transactions-feed"
        visible: section.model.listState === CategoryDetailModel.Feed
        width: section.width
        height: Math.max(0, feed.height - CategoryDetailMetrics.feedLift)

        TransactionFeedList {
            id: feed

            y: -CategoryDetailMetrics.feedLift
            width: parent.width
            model: section.model.feed
            viewport: section.viewport
            footer: Column {
                id: footer

                objectName: "category-transactions-footer"

                Item {
                    id: loadingRow

                    // The feed places its footer after its entries: until then it sits at the
                    // feed's top and is not on screen yet.
                    readonly property bool isPlaced: footer.parent !== null && footer.parent.y > 0
                    readonly property bool onScreen: {
                        if (!loadingRow.visible || !loadingRow.isPlaced)
                            return false;
                        const view = section.viewport;
                        if (view === null)
                            return true;
                        view.contentY;
                        view.height;
                        view.contentHeight;
                        feed.height;
                        const top = loadingRow.mapToItem(view.contentItem, 0, 0).y;
                        return top + loadingRow.height > view.contentY && top < view.contentY + view.height;
                    }

                    objectName: "category-transactions-loading-more"
                    visible: section.model.footerShown
                    width: footer.width
                    height: loadingContent.implicitHeight + 2 * CategoryDetailMetrics.loadingRowPadding
                    onOnScreenChanged: section.model.setLoadingRowShown(loadingRow.onScreen)

                    Row {
                        id: loadingContent

                        anchors.centerIn: parent
                        spacing: CategoryDetailMetrics.loadingRowSpacing

                        KitSpinner {
                            anchors.verticalCenter: parent.verticalCenter
                            tint: Theme.accent
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Loading more transactions...")
                            textFormat: Text.PlainText
                            font: Theme.textFont(Theme.Caption, Font.Medium)
                            color: Theme.textSecondary
                        }
                    }
                }

                Item {
                    visible: section.model.transactionsError !== ""
                    width: footer.width
                    height: footerError.implicitHeight + CategoryDetailMetrics.footerErrorGap

                    LoadErrorRow {
                        id: footerError

                        objectName: "category-transactions-footer-error"
                        y: CategoryDetailMetrics.footerErrorGap
                        width: parent.width
                        message: section.model.transactionsError
                        onRetry: section.model.retryTransactions()
                    }
                }
            }
            onOpen: transactionId => section.model.openTransaction(transactionId)
        }
    }

    Column {
        objectName: "category-transactions-empty"
        visible: section.model.listState === CategoryDetailModel.Empty
        width: section.width
        topPadding: Math.max(0, (CategoryDetailMetrics.emptyMinHeight - emptyLines.implicitHeight) / 2)
        bottomPadding: topPadding

        Column {
            id: emptyLines

            width: section.width
            spacing: CategoryDetailMetrics.emptySpacing

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("No activity yet")
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Subheadline, Font.Medium)
                color: Theme.textPrimary
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Transactions for this category will appear here.")
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Caption)
                color: Theme.textSecondary
            }
        }
    }

    LoadErrorRow {
        objectName: "category-transactions-error"
        visible: section.model.listState === CategoryDetailModel.Error
        width: section.width
        message: section.model.transactionsError
        onRetry: section.model.retryTransactions()
    }

    Column {
        objectName: "category-transactions-placeholder"
        visible: section.model.listState === CategoryDetailModel.Placeholder
        width: section.width
        spacing: CategoryDetailMetrics.placeholderSpacing
        Accessible.role: Accessible.Indicator
        Accessible.name: qsTr("Loading transactions")

        Repeater {
            model: CategoryDetailMetrics.placeholderCount

            Rectangle {
                width: section.width
                height: CategoryDetailMetrics.placeholderHeight
                radius: CategoryDetailMetrics.placeholderRadius
                color: Qt.alpha(Theme.cardFill, Theme.cardFill.a * CategoryDetailMetrics.placeholderFillOpacity)
                border.width: Kit.hairlineWidth
                border.color: Qt.alpha(Theme.hairline, Theme.hairline.a * CategoryDetailMetrics.placeholderStrokeOpacity)
            }
        }
    }
}
