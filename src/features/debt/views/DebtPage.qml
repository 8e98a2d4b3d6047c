pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The debt page: one scrolling column of the hero and the sections, in one or two columns; or
// the skeleton while loading, the error with "Try again", or the empty state. It draws what its
// model decides.
PageScroll {
    id: page

    required property DebtPageModel model

    objectName: "debt.page"
    maxWidth: DebtMetrics.maxContentWidth + 2 * DebtMetrics.pageSideInset
    sideInset: DebtMetrics.pageSideInset
    topInset: DebtMetrics.pageTopInset
    bottomInset: DebtMetrics.pageBottomInset
    onColumnWidthChanged: page.model.contentWidth = page.columnWidth

    NumberAnimation {
        id: scroll

        target: page
        property: "contentY"
        duration: 250 * Kit.motionScale
        easing.type: Easing.OutCubic
    }

    // The row of the debt whose panel opened, brought into view.
    Connections {
        target: page.model

        function onScrollRequested(): void {
            const row = DesktopControls.namedItem(page.column, "debt-row-" + page.model.scrollTarget);
            if (!row)
                return;
            const y = row.mapToItem(page.column, 0, 0).y + page.topInset;
            scroll.to = Math.max(0, Math.min(y, page.contentHeight - page.height));
            scroll.restart();
        }
    }

    DebtSkeleton {
        visible: page.model.state === DebtPageModel.Loading
        width: page.columnWidth
        columns: page.model.skeletonColumns
    }

    Column {
        objectName: "debt-error"
        visible: page.model.state === DebtPageModel.Error
        width: page.columnWidth
        topPadding: DebtMetrics.stateVerticalPadding
        bottomPadding: DebtMetrics.stateVerticalPadding
        spacing: DebtMetrics.stateSpacing

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: page.model.errorText
            textFormat: Text.PlainText
            font: Theme.manrope(DebtMetrics.stateTextSize, Font.DemiBold)
            color: Theme.page.ink
        }

        PageLinkButton {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Try again")
            onClicked: page.model.retry()
        }
    }

    Column {
        visible: page.model.state === DebtPageModel.Empty || page.model.state === DebtPageModel.Content
        width: page.columnWidth

        Text {
            objectName: "debt-refresh-indicator"
            visible: page.model.showsRefreshNote
            height: visible ? implicitHeight + DebtMetrics.noteBottomPadding : 0
            text: qsTr("Updating debt data…")
            font: Theme.manrope(DebtMetrics.noteSize, Font.DemiBold)
            color: Theme.page.tertiaryText
        }

        DebtHero {
            width: page.columnWidth
            model: page.model
        }

        Column {
            objectName: "debt-empty"
            visible: page.model.state === DebtPageModel.Empty
            width: page.columnWidth
            topPadding: DebtMetrics.stateVerticalPadding
            bottomPadding: DebtMetrics.stateVerticalPadding

            LucideIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "trending-up"
                size: DebtMetrics.emptyIconSize
                color: Theme.page.tertiaryText
                Accessible.ignored: true
            }

            Item {
                width: 1
                height: DebtMetrics.emptyIconBottomPadding
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("No debts found")
                font: Theme.manrope(DebtMetrics.stateTextSize, Font.DemiBold)
                color: Theme.page.ink
                Accessible.role: Accessible.Heading
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, DebtMetrics.emptyTextWidth)
                topPadding: DebtMetrics.emptyTextTopPadding
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Add a credit card or loan account — linked or manual — to build your payoff plan.")
                font: Theme.manrope(DebtMetrics.emptyBodySize, Font.Normal)
                color: Theme.page.tertiaryText
            }

            Item {
                width: 1
                height: DebtMetrics.emptyButtonTopPadding
            }

            PageButton {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: page.model.canEdit
                isInk: true
                isOutlined: true
                title: qsTr("Add first debt")
                iconName: "plus"
                onClicked: page.model.addDebt()
            }
        }

        Grid {
            id: columns

            readonly property real columnWidth: page.model.twoColumns ? (page.columnWidth - DebtMetrics.columnGap) / 2 : page.columnWidth

            visible: page.model.state === DebtPageModel.Content
            columns: page.model.twoColumns ? 2 : 1
            columnSpacing: DebtMetrics.columnGap

            Column {
                width: columns.columnWidth

                DebtMethodVerdict {
                    width: parent.width
                    model: page.model
                }

                PageRow {
                    objectName: "debt-plan-settings-row"
                    width: parent.width
                    interactive: true
                    title: qsTr("Plan settings")
                    subtitle: page.model.plan.values.settingsSummary
                    chevron: true
                    accessibilityLabel: page.model.plan.values.settingsAccessibleName
                    onActivated: page.model.openPlanSettings()
                    leading: [
                        PageRowIcon {
                            lucide: "sliders-horizontal"
                            tone: PageTone.Muted
                        }
                    ]
                }

                DebtPayoffPlanSection {
                    width: parent.width
                    model: page.model
                }
            }

            Column {
                width: columns.columnWidth

                DebtPayoffTimeline {
                    visible: page.model.timeline.values.shown
                    width: parent.width
                    model: page.model
                }

                DebtNextActions {
                    width: parent.width
                    model: page.model
                }
            }
        }
    }
}
