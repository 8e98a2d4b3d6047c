pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// A part of the overview whose view is not placed yet: a block with its name.
Rectangle {
    id: standIn

    required property string label

    implicitHeight: AnalyticsPageMetrics.standInHeight
    height: implicitHeight
    radius: AnalyticsPageMetrics.standInRadius
    color: Theme.page.divider

    Text {
        anchors.centerIn: parent
        text: standIn.label
        textFormat: Text.PlainText
        font: Theme.manrope(AnalyticsPageMetrics.failureTextSize, Font.Medium)
        color: Theme.page.tertiaryText
    }
}
