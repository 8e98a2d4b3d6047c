pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The two lines of a panel's list row: the title and the figure on the right; the subtitle and
// what the caller puts on the right (the children) below. The title gives way to the figure.
Column {
    id: root

    required property string title
    required property string subtitle
    required property string trailing
    property color titleColor: Theme.page.ink
    default property alias trailingSubtitle: trailingSlot.data

    spacing: InvestmentsMetrics.statCellSpacing

    Item {
        width: root.width
        height: Math.max(titleText.implicitHeight, figure.implicitHeight)

        Text {
            id: titleText

            anchors.baseline: figure.baseline
            width: root.width - figure.implicitWidth - InvestmentsMetrics.rowInnerSpacing
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.titleColor
            font: Theme.manrope(InvestmentsMetrics.rowTitleSize, Font.DemiBold)
        }

        Text {
            id: figure

            anchors.right: parent.right
            text: root.trailing
            textFormat: Text.PlainText
            color: Theme.page.ink
            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.rowValueSize / InvestmentsMetrics.displayDrawnScale, Font.Normal, true)
        }
    }

    Item {
        width: root.width
        height: Math.max(subtitleText.implicitHeight, trailingSlot.childrenRect.height)

        Text {
            id: subtitleText

            width: root.width - trailingSlot.childrenRect.width - InvestmentsMetrics.rowInnerSpacing
            text: root.subtitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.page.secondaryText
            font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
        }

        Item {
            id: trailingSlot

            anchors.right: parent.right
            width: childrenRect.width
            height: childrenRect.height
        }
    }
}
