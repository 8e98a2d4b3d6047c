pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Insights

// The insights header's month control: the previous month with data, the month picker, the
// next one, and a way back to today's month while another is selected. The header tells it its
// density; tight shows the way back as its icon and lets the picker shrink.
Row {
    id: navigator

    required property InsightsPeriod period
    property int density: HeaderDensity.Regular
    // The room the header leaves in the tight density, when it tells it (below 0: unknown);
    // the picker then narrows down to its least width.
    property real availableWidth: -1
    readonly property alias model: model

    objectName: "insightsMonthNavigator"
    spacing: MonthNavigatorMetrics.navigatorSpacing

    MonthNavigatorModel {
        id: model

        period: navigator.period
        density: navigator.density
    }

    MonthStepButton {
        id: previousStep

        objectName: "desktop-month-prev"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "chevron-left"
        label: model.previousLabel
        enabled: model.canGoPrevious
        onClicked: model.previous()
    }

    MonthYearPickerButton {
        // Tight: what the steps and the Current button leave of the room, between the least and
        // the compact width.
        readonly property real room: navigator.availableWidth
            - previousStep.implicitWidth - nextStep.implicitWidth - 2 * navigator.spacing
            - (current.visible ? current.implicitWidth + navigator.spacing : 0)

        anchors.verticalCenter: parent.verticalCenter
        width: navigator.density === HeaderDensity.Tight && navigator.availableWidth >= 0
            ? Math.max(MonthNavigatorMetrics.pickerTightMinWidth, Math.min(implicitWidth, room))
            : implicitWidth
        navigator: model
        period: navigator.period
    }

    MonthStepButton {
        id: nextStep

        objectName: "desktop-month-next"
        anchors.verticalCenter: parent.verticalCenter
        iconName: "chevron-right"
        label: model.nextLabel
        enabled: model.canGoNext
        onClicked: model.next()
    }

    PageButton {
        id: current

        objectName: "desktop-month-current"
        anchors.verticalCenter: parent.verticalCenter
        visible: model.showsCurrent
        title: model.currentShowsTitle ? model.currentText : ""
        iconName: "rotate-ccw"
        iconSize: MonthNavigatorMetrics.currentIconSize
        iconSpacing: model.currentShowsTitle ? MonthNavigatorMetrics.currentSpacing : 0
        Accessible.name: model.currentText
        textSize: MonthNavigatorMetrics.currentTextSize
        buttonHeight: MonthNavigatorMetrics.currentHeight
        leftPadding: MonthNavigatorMetrics.currentPaddingH
        cornerRadius: MonthNavigatorMetrics.currentRadius
        inkColor: current.isHovered ? Theme.page.ink : Theme.page.bodyText
        fillColor: current.isHovered ? Theme.page.panel : "transparent"
        onClicked: model.current()

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
