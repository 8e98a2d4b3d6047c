import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// A headline figure under a small upper-case label. Large: 40 points; medium: 20. A figure too
// wide for the stat shrinks to 60 % before it is cut.
Column {
    id: stat

    enum Size { Large, Medium }

    property string label
    property string value
    property int size: DashHeroStat.Size.Large
    property color color: DashPalette.dashInkColor
    property int alignment: Qt.AlignLeft

    readonly property real figureSize: size === DashHeroStat.Size.Large ? DashMetrics.heroStatLargeSize
                                                                            : DashMetrics.heroStatMediumSize

    spacing: DashMetrics.heroStatSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ", " + value

    Text {
        objectName: "heroStatLabel"
        width: stat.width
        horizontalAlignment: stat.alignment
        text: stat.label.toUpperCase()
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: DashPalette.dashSecondaryTextColor
        font: Theme.tracked(Theme.manrope(DashMetrics.heroStatLabelSize, Font.ExtraBold),
                            DashMetrics.heroStatLabelTracking)
        Accessible.ignored: true
    }

    Text {
        objectName: "heroStatFigure"
        width: stat.width
        horizontalAlignment: stat.alignment
        text: stat.value
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        // The font is sized in points, so the floor is too.
        minimumPointSize: font.pointSize * DashMetrics.heroStatMinimumScale
        color: stat.color
        font: Theme.tracked(Theme.displayFontSized(Theme.Title2, stat.figureSize / DashMetrics.displayDrawnScale,
                                                   Font.DemiBold, true),
                            stat.size === DashHeroStat.Size.Large ? DashMetrics.heroStatLargeTracking : 0)
        Accessible.ignored: true
    }
}
