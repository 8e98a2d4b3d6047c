import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// A one-line message in a section, such as the text of an empty section.
DashRow {
    id: message

    property string text
    property int weight: Font.Normal

    title: text
    titleFont: Theme.manrope(DashMetrics.rowTitleSize, message.weight)
    titleColor: DashPalette.dashTertiaryTextColor
}
