pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// Options side by side in equal widths on a rounded track. Left and Right step the selection,
// wrapping at both ends; with no option selected the keys do nothing. A choice is reported by
// `chosen`; the caller owns the selection.
FocusScope {
    id: root

    // [{value, label}]
    required property var options
    required property string selection
    required property string accessibilityLabel

    signal chosen(string value)

    implicitHeight: InboxRulesMetrics.inboxRulesSegmentHeight + 2 * InboxRulesMetrics.segmentedInset
    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.name: root.accessibilityLabel

    function step(delta: int): bool {
        const index = PageKitRules.stepSelection(root.options, root.selection, delta);
        if (index < 0)
            return false;
        root.chosen(root.options[index].value);
        return true;
    }

    Keys.onLeftPressed: (event) => { event.accepted = root.step(-1); }
    Keys.onRightPressed: (event) => { event.accepted = root.step(1); }

    Rectangle {
        anchors.fill: parent
        radius: InboxRulesMetrics.segmentedRadius
        color: Theme.page.toggleTrack
    }

    Row {
        x: InboxRulesMetrics.segmentedInset
        y: InboxRulesMetrics.segmentedInset
        width: root.width - 2 * InboxRulesMetrics.segmentedInset

        Repeater {
            model: root.options

            InboxWideSegment {
                required property var modelData
                required property int index

                objectName: "inbox-segment-" + modelData.value
                width: root.options.length > 0 ? (root.width - 2 * InboxRulesMetrics.segmentedInset) / root.options.length : 0
                label: modelData.label
                isSelected: modelData.value === root.selection
                onClicked: {
                    root.forceActiveFocus();
                    root.chosen(modelData.value);
                }
            }
        }
    }
}
