pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The settings navigation as filter pills over the page's width: pills that do not fit on a line
// go on to the next one, so every entry, the dangerous one at the end too, stays in sight without
// a sideways scroll that a mouse wheel cannot make. A dangerous entry is set apart by a thin
// separator.
Item {
    id: root

    // [{ key, label, danger }] in display order.
    property var items: []
    property string activeKey

    signal select(string key)

    implicitWidth: 320
    implicitHeight: flow.implicitHeight

    Flow {
        id: flow

        width: root.width
        topPadding: Kit.spacingList
        bottomPadding: Kit.spacingList
        spacing: Kit.spacingLabel

        Repeater {
            model: root.items

            SettingsPillButton {
                required property var modelData

                objectName: "settings-pill-" + modelData.key
                key: modelData.key
                label: modelData.label
                danger: modelData.danger === true
                selected: modelData.key === root.activeKey
                onClicked: root.select(key)
            }
        }
    }
}
