pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Worth a look": the month's insight notes, each with its tone dot.
PageSection {
    id: section

    required property TrendChangesModel model

    objectName: "trends-worth-a-look"
    title: qsTr("Worth a look")
    topPadding: TrendsMetrics.changesTopPadding

    Repeater {
        model: section.model.noteRows

        Item {
            id: entry

            required property string key
            required property string title
            required property string note
            required property int tone
            required property bool showsDivider

            objectName: "trendsNoteRow-" + entry.key
            width: section.width
            implicitHeight: noteRow.implicitHeight

            AnalyticsNoteRow {
                id: noteRow

                width: parent.width
                tone: entry.tone
                title: entry.title
                note: entry.note
                showsDivider: entry.showsDivider
            }
        }
    }
}
