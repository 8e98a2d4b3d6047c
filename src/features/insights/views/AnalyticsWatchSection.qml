pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "What to watch" (a past month: "What stood out"): the month's watch items, each opening its
// category, then the insights, or one muted note when there is neither.
PageSection {
    id: section

    required property AnalyticsWatchSectionModel model

    signal categoryOpened(string categoryId)

    title: section.model.values.title
    topPadding: Kit.sectionTopPadding

    Repeater {
        model: section.model.rows

        Item {
            id: entry

            required property string key
            required property bool isItem
            required property string categoryId
            required property int tone
            required property string title
            required property string note
            required property bool showsDivider

            width: section.width
            implicitHeight: entry.isItem ? itemRow.implicitHeight : noteRow.implicitHeight

            PageRow {
                id: itemRow

                objectName: "analytics-watch-item"
                visible: entry.isItem
                width: parent.width
                interactive: true
                title: entry.title
                subtitle: entry.note
                chevron: true
                showsDivider: entry.showsDivider
                leading: AnalyticsStatusDot {
                    tone: entry.tone
                }
                onActivated: section.categoryOpened(entry.categoryId)
            }

            AnalyticsNoteRow {
                id: noteRow

                objectName: "analytics-watch-note"
                visible: !entry.isItem
                width: parent.width
                tone: entry.tone
                title: entry.title
                note: entry.note
                showsDivider: entry.showsDivider
            }
        }
    }
}
