pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The current month's block: the recurring items still to come and the checking runway under
// them, or one placeholder for both while either has not arrived.
Item {
    id: block

    required property CashFlowThisMonthModel model

    objectName: "cashFlowThisMonth"
    implicitHeight: block.model.isLoaded ? content.implicitHeight : skeleton.implicitHeight

    Column {
        id: content

        visible: block.model.isLoaded
        width: block.width

        PageSection {
            id: upcoming

            objectName: "cashFlowUpcoming"
            width: content.width
            title: block.model.title
            topPadding: Kit.sectionTopPadding
            actionLabel: block.model.recurringLabel
            onActionTriggered: block.model.openRecurring()

            PageRow {
                objectName: "upcomingEmpty"
                visible: block.model.isEmpty
                width: upcoming.width
                title: block.model.emptyText
            }

            Repeater {
                model: block.model.rows

                delegate: CashFlowUpcomingRow {
                    width: upcoming.width
                }
            }

            PageRow {
                objectName: "upcomingMore"
                visible: block.model.showsMore
                width: upcoming.width
                interactive: true
                chevron: true
                title: block.model.moreText
                titleColor: Theme.page.link
                onActivated: block.model.openRecurring()

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }

        CashFlowRunway {
            width: content.width
            model: block.model.runway
        }
    }

    CashFlowThisMonthSkeleton {
        id: skeleton

        visible: !block.model.isLoaded
        width: block.width
    }
}
