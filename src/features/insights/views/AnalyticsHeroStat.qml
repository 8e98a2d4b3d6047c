pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// A captioned hero figure: large (40 points, the spending) or not (20, the budget standing).
// The amount counts to new values when `animated`, else `text` is shown as it stands. A figure
// too wide shrinks to 60 % before it is cut. Read as one element.
ColumnLayout {
    id: stat

    required property string label
    required property real amount
    required property color figureColor
    property bool large: false
    property bool animated: true
    property int moneyStyle: PageMoneyStyle.Full
    property string text
    property int alignment: Qt.AlignLeft

    readonly property font figureFont: Theme.tracked(
        Theme.displayFontSized(Theme.Title2, (stat.large ? AnalyticsMetrics.heroLargeFigureSize
                                                         : AnalyticsMetrics.heroFigureSize) / PageMetrics.displayDrawnScale,
                               Font.DemiBold, true),
        stat.large ? AnalyticsMetrics.heroLargeFigureTracking : 0)

    spacing: AnalyticsMetrics.heroStatSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: stat.label + ", " + (stat.animated ? PageKitRules.moneyText(stat.moneyStyle, stat.amount) : stat.text)

    AnalyticsHeroLabel {
        objectName: "heroStatLabel"
        Layout.fillWidth: true
        horizontalAlignment: stat.alignment
        text: stat.label
        Accessible.ignored: true
    }

    PageTweenedMoney {
        objectName: "heroStatFigure"
        visible: stat.animated
        Layout.fillWidth: true
        horizontalAlignment: stat.alignment
        value: stat.amount
        moneyStyle: stat.moneyStyle
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: font.pointSize * AnalyticsMetrics.heroFigureMinimumScale
        color: stat.figureColor
        font: stat.figureFont
        Accessible.ignored: true
    }

    Text {
        objectName: "heroStatText"
        visible: !stat.animated
        Layout.fillWidth: true
        horizontalAlignment: stat.alignment
        text: stat.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: font.pointSize * AnalyticsMetrics.heroFigureMinimumScale
        color: stat.figureColor
        font: stat.figureFont
        Accessible.ignored: true
    }
}
