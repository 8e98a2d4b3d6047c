pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// "Recent activity": the five newest transactions, or one message row.
PageSection {
    id: section

    property alias model: repeater.model
    property string message
    property bool isLoading: false

    signal rowActivated()

    objectName: "recent-activity"
    title: qsTr("Recent activity")
    actionLabel: qsTr("View all")
    topPadding: Kit.listSectionTopPadding

    PageMessageRow {
        visible: section.message !== ""
        width: section.width
        text: section.message
        weight: section.isLoading ? Font.Normal : Font.Medium
    }

    Repeater {
        id: repeater

        PageRow {
            required property string itemId
            required property string amountText
            required property string amountTone
            required title
            required subtitle
            required showsDivider

            objectName: "recent-" + itemId
            width: section.width
            interactive: true
            trailingText: amountText
            trailingFont: Theme.displayFontSized(Theme.Title2, 15 / PageMetrics.displayDrawnScale, Font.Bold)
            trailingColor: Theme.page.namedColor(amountTone)
            onActivated: section.rowActivated()
        }
    }
}
