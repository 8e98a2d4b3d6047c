pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The investments page: one scrolling column of the hero, the holdings and the accounts, side by
// side on a wide page; or the skeleton while loading, the failure card with "Try again", or the
// empty state. It draws what its model decides.
PageScroll {
    id: page

    required property InvestmentsPageModel model

    objectName: "investments.page"
    maxWidth: InvestmentsMetrics.maxContentWidth + 2 * InvestmentsMetrics.pageSideInset
    sideInset: InvestmentsMetrics.pageSideInset
    topInset: InvestmentsMetrics.pageTopInset
    bottomInset: InvestmentsMetrics.pageBottomInset
    onWidthChanged: page.model.setWidth(width)
    Component.onCompleted: page.model.setWidth(width)

    InvestmentsSkeleton {
        visible: page.model.presentation === InvestmentsPageModel.Skeleton
        width: page.columnWidth
        isLarge: page.model.widthBucket !== InvestmentsPageModel.Compact
    }

    HeroCard {
        objectName: "investments.failure"
        visible: page.model.presentation === InvestmentsPageModel.Failure
        width: page.columnWidth

        Column {
            width: parent.width
            spacing: InvestmentsMetrics.failureSpacing

            Text {
                width: parent.width
                text: page.model.failureText
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.page.ink
                font: Theme.manrope(InvestmentsMetrics.failureTextSize, Font.DemiBold)
            }

            TextAction {
                objectName: "investments.retry"
                text: qsTr("Try again")
                size: 13
                weight: Font.Black
                onClicked: page.model.retry()
            }
        }
    }

    InvestmentsEmptyState {
        visible: page.model.presentation === InvestmentsPageModel.Empty
        width: page.columnWidth
        onGoToAccounts: page.model.goToAccounts()
    }

    Column {
        id: loaded

        visible: page.model.presentation === InvestmentsPageModel.Loaded
        width: page.columnWidth

        InvestmentsHero {
            width: loaded.width
            model: page.model
        }

        Text {
            visible: page.model.accounts.values.statusMessage.length > 0
            topPadding: InvestmentsMetrics.statusMessageTopPadding
            width: loaded.width
            text: page.model.accounts.values.statusMessage
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.page.ink
            font: Theme.manrope(InvestmentsMetrics.statusMessageSize, Font.Medium)
        }

        InvestmentsWorthALook {
            topPadding: InvestmentsMetrics.blockTopPadding
            width: loaded.width
            model: page.model
        }

        InvestmentsAllocation {
            width: loaded.width
            model: page.model
        }

        Flow {
            id: columns

            width: loaded.width
            spacing: InvestmentsMetrics.columnGap

            readonly property real columnWidth: page.model.sideBySide
                ? (columns.width - InvestmentsMetrics.columnGap) / 2 : columns.width

            InvestmentsHoldingsList {
                id: holdingsList

                visible: page.model.holdingsShown
                width: columns.columnWidth
                model: page.model
            }

            // In the holdings' place when there are none.
            InvestmentsMonthlyInvesting {
                visible: page.model.month.values.inFirstColumn
                         && page.model.month.values.state !== InvestmentsPageModel.MonthHidden
                width: columns.columnWidth
                model: page.model
            }

            Column {
                width: columns.columnWidth

                InvestmentsMonthlyInvesting {
                    visible: !page.model.month.values.inFirstColumn
                             && page.model.month.values.state !== InvestmentsPageModel.MonthHidden
                    width: parent.width
                    model: page.model
                }

                InvestmentsAccountsList {
                    id: accountsList

                    width: parent.width
                    model: page.model
                }
            }
        }

        Text {
            topPadding: InvestmentsMetrics.footnoteTopPadding
            width: loaded.width
            text: qsTr("Values and prices are what your bank last reported, on the dates shown — not live market quotes. Manual accounts use the values you record.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.page.secondaryText
            font: Theme.manrope(InvestmentsMetrics.footnoteSize, Font.Normal)
        }
    }

    // A reviewed holding: its row to the middle of the page.
    NumberAnimation {
        id: scrollToRow

        target: page
        property: "contentY"
        duration: InvestmentsMetrics.reviewScrollDuration * Kit.motionScale
        easing.type: Easing.InOutQuad
    }

    // Where a row stands on screen before a panel makes the page lay itself out anew, and the
    // scroll that keeps it there while the page settles into its new layout (its sections take
    // their new heights over a few passes, and any of the row's holders may move): the row a
    // person pressed does not jump away as its panel opens or closes. Any other scroll lets it
    // go.
    QtObject {
        id: _private

        property Item keptRow: null
        property real keptAt: 0
        // Where this scroll last put the page; a move of more than a point from there (a wheel,
        // a drag, a scroll to a row) is someone else's and lets the row go.
        property real keptY: 0
        // The row and its holders up to the page's content, whose moves are followed.
        property list<Item> followed

        function rowFor(kind: int, key: string): Item {
            return kind === InvestmentsPageModel.AccountRow ? accountsList.rowOf(key) : holdingsList.rowOf(key);
        }

        function follow(row: Item): void {
            _private.release();
            _private.keptRow = row;
            for (let each = row; each !== null && each !== page.contentItem; each = each.parent) {
                each.yChanged.connect(_private.keep);
                _private.followed.push(each);
            }
        }

        function release(): void {
            for (let i = 0; i < _private.followed.length; ++i)
                _private.followed[i].yChanged.disconnect(_private.keep);
            _private.followed = [];
            _private.keptRow = null;
        }

        function keep(): void {
            const row = _private.keptRow;
            if (!row || !row.visible) {
                _private.release();
                return;
            }
            const top = row.mapToItem(page.contentItem, 0, 0).y;
            // Noted first: the page tells of its new place while it is being moved.
            _private.keptY = Math.max(0, Math.min(top - _private.keptAt, page.contentHeight - page.height));
            page.contentY = _private.keptY;
        }
    }

    onMovementStarted: _private.release()
    onContentYChanged: {
        if (_private.keptRow && Math.abs(page.contentY - _private.keptY) > 1)
            _private.release();
    }
    onContentHeightChanged: _private.keep()
    Component.onDestruction: _private.release()

    Connections {
        target: page.model
        function onKeepRowInPlace(kind: int, key: string) {
            const row = _private.rowFor(kind, key);
            _private.release();
            if (!row || !row.visible)
                return;
            _private.keptAt = row.mapToItem(page.contentItem, 0, 0).y - page.contentY;
            _private.keptY = page.contentY;
            _private.follow(row);
        }
        function onScrollToHolding(key: string) {
            const row = holdingsList.rowOf(key);
            if (!row)
                return;
            const middle = row.mapToItem(page.contentItem, 0, row.height / 2).y;
            scrollToRow.to = Math.max(0, Math.min(middle - page.height / 2, page.contentHeight - page.height));
            scrollToRow.restart();
        }
    }

    InvestmentsConsentSheets {
        bridge: page.model.linkBridge
        error: page.model.consentError
        onLinkDismissed: page.model.dismissLinkSheet()
        onErrorDismissed: page.model.dismissConsentError()
    }
}
