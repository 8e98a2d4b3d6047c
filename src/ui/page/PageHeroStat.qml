pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A headline figure under a small upper-case label. Large: 40 points; medium: 20. A figure too
// wide for the stat shrinks to 60 % before it is cut.
Column {
    id: stat

    enum Size { Large, Medium }

    property string label
    property string value
    property int size: PageHeroStat.Size.Large
    property color color: Theme.page.ink
    property int alignment: Qt.AlignLeft

    readonly property real figureSize: size === PageHeroStat.Size.Large ? PageMetrics.heroStatLargeSize
                                                                            : PageMetrics.heroStatMediumSize

    spacing: PageMetrics.heroStatSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: label + ", " + value

    Text {
        objectName: "heroStatLabel"
        width: stat.width
        horizontalAlignment: stat.alignment
        text: stat.label.toUpperCase()
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: Theme.page.secondaryText
        font: Theme.tracked(Theme.manrope(PageMetrics.heroStatLabelSize, Font.ExtraBold),
                            PageMetrics.heroStatLabelTracking)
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
        minimumPointSize: font.pointSize * PageMetrics.heroStatMinimumScale
        color: stat.color
        font: Theme.tracked(Theme.displayFontSized(Theme.Title2, stat.figureSize / PageMetrics.displayDrawnScale,
                                                   Font.DemiBold, true),
                            stat.size === PageHeroStat.Size.Large ? PageMetrics.heroStatLargeTracking : 0)
        Accessible.ignored: true
    }
}
