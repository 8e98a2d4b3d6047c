pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The shown month's sections: the history note when the backend is still totalling, the hero,
// then flow and week by week beside this month and six months (two columns), or all four in one
// column. Dimmed while another month loads under them.
Item {
    id: sections

    required property CashFlowPageModel model

    readonly property bool twoColumns: sections.model.isTwoColumn
    readonly property real columnWidth: sections.twoColumns
        ? Math.max(0, (sections.width - CashFlowMetrics.pageColumnSpacing) / 2) : sections.width
    readonly property real rightX: sections.twoColumns ? sections.columnWidth + CashFlowMetrics.pageColumnSpacing : 0
    readonly property real bodyTop: hero.y + hero.height
    readonly property real thisMonthHeight: thisMonth.visible ? thisMonth.height : 0
    readonly property real sixMonthsHeight: sixMonths.visible ? sixMonths.height : 0

    objectName: "cash-flow-sections"
    implicitHeight: sections.twoColumns
        ? sections.bodyTop + Math.max(flow.height + week.height, sections.thisMonthHeight + sections.sixMonthsHeight)
        : sections.bodyTop + flow.height + sections.thisMonthHeight + week.height + sections.sixMonthsHeight
    opacity: sections.model.sectionsOpacity

    Behavior on opacity {
        enabled: !Theme.reduceMotion

        NumberAnimation {
            duration: CashFlowMetrics.pagePendingDuration * Kit.motionScale
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Kit.easeOut
        }
    }

    Item {
        id: note

        objectName: "cash-flow-history-pending"
        visible: sections.model.showsHistoryPendingNote
        width: sections.width
        height: note.visible ? pendingNote.implicitHeight + CashFlowMetrics.pageHistoryNoteGap : 0

        HistoryPendingNote {
            id: pendingNote
        }
    }

    CashFlowHero {
        id: hero

        y: note.height
        width: sections.width
        model: sections.model.hero
    }

    CashFlowFlowSection {
        id: flow

        y: sections.bodyTop
        width: sections.columnWidth
        model: sections.model.flow
    }

    CashFlowThisMonth {
        id: thisMonth

        visible: sections.model.showsThisMonth
        x: sections.rightX
        y: sections.bodyTop + (sections.twoColumns ? 0 : flow.height)
        width: sections.columnWidth
        model: sections.model.thisMonth
    }

    CashFlowWeekByWeek {
        id: week

        y: sections.bodyTop + flow.height + (sections.twoColumns ? 0 : sections.thisMonthHeight)
        width: sections.columnWidth
        model: sections.model.weekByWeek
    }

    CashFlowSixMonths {
        id: sixMonths

        visible: sections.model.showsSixMonths
        x: sections.rightX
        y: sections.twoColumns ? sections.bodyTop + sections.thisMonthHeight
                               : sections.bodyTop + flow.height + sections.thisMonthHeight + week.height
        width: sections.columnWidth
        model: sections.model.sixMonths
    }
}
