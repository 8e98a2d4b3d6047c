pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Insights

// The month part of an insights page's row in the window header: the note that the month asked
// for is still loading, then the month navigator. In the tight density the navigator takes
// `tightWidth` (what the header gives the part) less the note.
Row {
    id: bar

    required property InsightsPeriod period
    required property string monthName
    required property bool loading
    required property real tightWidth
    // The header's density (HeaderDensity), which the navigator follows.
    property int density: HeaderDensity.Regular
    // Names the note and the navigator: "<name>-month-loading", "<name>-month-navigator".
    required property string name

    MonthLoadingNote {
        id: loadingNote

        objectName: bar.name + "-month-loading"
        anchors.verticalCenter: parent.verticalCenter
        monthName: bar.monthName
        loading: bar.loading
    }

    InsightsMonthNavigator {
        objectName: bar.name + "-month-navigator"
        anchors.verticalCenter: parent.verticalCenter
        period: bar.period
        density: bar.density
        availableWidth: bar.density === HeaderDensity.Tight
            ? bar.tightWidth - (loadingNote.visible ? loadingNote.implicitWidth + bar.spacing : 0)
            : -1
    }
}
