pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// The two lines under the panel's header: what the month's spending is and what is left or
// over. Until the first trends arrive both lines are drawn as placeholder bars.
Column {
    id: root

    required property CategoryDetailModel model

    spacing: CategoryDetailMetrics.summarySpacing

    SummaryLine {
        objectName: "category-summary-spent"
        text: root.model.spentLine
    }

    SummaryLine {
        objectName: "category-summary-left"
        text: root.model.leftLine
    }

    component SummaryLine: Item {
        id: line

        required property string text

        width: root.width
        implicitHeight: label.implicitHeight
        Accessible.role: Accessible.StaticText
        Accessible.name: line.text
        Accessible.ignored: root.model.summaryIsPlaceholder

        Text {
            id: label

            width: parent.width
            text: line.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Subheadline)
            opacity: root.model.summaryIsPlaceholder ? 0 : 1
        }

        PageSkeletonBlock {
            objectName: "category-summary-placeholder"
            visible: root.model.summaryIsPlaceholder
            y: CategoryDetailMetrics.summaryPlaceholderInsetV
            width: Math.min(label.implicitWidth, line.width)
            blockHeight: label.height - 2 * CategoryDetailMetrics.summaryPlaceholderInsetV
            blockRadius: CategoryDetailMetrics.summaryPlaceholderRadius
            // The text's own colour, faded: the page skeleton's fill is lost on the panel's
            // background.
            color: DesktopControls.withOpacity(Theme.textSecondary, CategoryDetailMetrics.summaryPlaceholderOpacity)
        }
    }
}
