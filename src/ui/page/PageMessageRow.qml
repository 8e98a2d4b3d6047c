pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A one-line message in a section, such as the text of an empty section.
PageRow {
    id: message

    property string text
    property int weight: Font.Normal

    title: text
    titleFont: Theme.manrope(PageMetrics.rowTitleSize, message.weight)
    titleColor: Theme.page.tertiaryText
}
