pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// A line of secondary text with a highlight band sweeping through its letters; the plain text
// alone when motion is reduced.
AssistantShimmerPainter {
    id: shimmer

    property bool reduceMotion: Theme.reduceMotion

    objectName: "intelligenceShimmerText"
    font: Theme.textFont(Theme.Subheadline)
    color: Theme.textSecondary
    bandColor: Qt.alpha(Theme.textPrimary, AssistantMetrics.shimmerBandOpacity)
    showsBand: !shimmer.reduceMotion
    bandStart: motion.shimmerStart
    Accessible.ignored: true

    AssistantThinkingMotion {
        id: motion

        seconds: AssistantThinkingClock.seconds
    }
}
