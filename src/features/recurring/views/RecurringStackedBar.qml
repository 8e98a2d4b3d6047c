pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The monthly outflow split by kind: one capsule per hero segment, each as wide as its share
// but never narrower than the minimum, the whole bar as wide as it is given.
FlexGrowLayout {
    id: bar

    required property RecurringHeroModel model

    objectName: "recurring-stacked-bar"
    height: RecurringMetrics.barHeight
    spacing: RecurringMetrics.barSpacing
    minLength: RecurringMetrics.barMinSegment
    weights: bar.model.values.barWeights
    Accessible.ignored: true

    Repeater {
        model: bar.model.entries

        Rectangle {
            required property string kind
            required property int tint

            objectName: "recurring-bar-" + kind
            radius: height / 2
            color: RecurringPalette.tint(tint)
        }
    }
}
