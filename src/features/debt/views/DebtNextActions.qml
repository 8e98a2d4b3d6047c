pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// "What to do next": the backend's suggestions as they come; one about a known debt opens it.
// A loading row while they are on their way; nothing when there are none.
PageSection {
    id: section

    required property DebtPageModel model
    readonly property var values: section.model.actions.values

    visible: section.values.shown || section.values.loading
    title: qsTr("What to do next")
    topPadding: Kit.sectionTopPadding

    DebtLoadingRow {
        visible: section.values.loading
        width: section.width
        title: qsTr("Reviewing your next best actions…")
    }

    Repeater {
        model: section.model.actionRows

        PageRow {
            id: row

            required property string icon
            required property int tone
            required property string headline
            required property string detail
            required property bool actionable
            required property string debtId
            required property bool hasDivider

            objectName: "debt-next-action"
            width: section.width
            interactive: row.actionable
            chevron: row.actionable
            title: row.headline
            subtitle: row.detail
            // The reason is a whole sentence.
            subtitleLines: 3
            showsDivider: row.hasDivider
            onActivated: section.model.openDebt(row.debtId)
            leading: [
                PageRowIcon {
                    lucide: row.icon
                    tone: row.tone
                }
            ]
        }
    }
}
