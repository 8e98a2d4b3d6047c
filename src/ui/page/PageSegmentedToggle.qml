pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Chooses one of a few values. `options` is a list of {value, label}; the segment whose value
// equals `selection` is drawn selected (all of them, when several are equal). A click or the
// left and right arrow keys (wrapping) emit selected(value); the owner writes it into the value
// bound to `selection`, so the toggle never holds a selection of its own.
// (Not `toggle`: inside a segment that name is the button's own toggle() method.)
FocusScope {
    id: segmentedToggle

    property var options: []
    property var selection
    property string accessibilityLabel

    signal selected(var value)

    implicitWidth: strip.implicitWidth + 2 * Kit.segmentTrackPadding
    implicitHeight: strip.implicitHeight + 2 * Kit.segmentTrackPadding
    width: implicitWidth
    height: implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.name: accessibilityLabel

    Keys.onLeftPressed: (event) => segmentedToggle.step(event, -1)
    Keys.onRightPressed: (event) => segmentedToggle.step(event, 1)

    function step(event: KeyEvent, delta: int) {
        const position = PageKitRules.stepSelection(segmentedToggle.options, segmentedToggle.selection, delta);
        event.accepted = position >= 0;
        if (position >= 0)
            segmentedToggle.selected(segmentedToggle.options[position].value);
    }

    Rectangle {
        anchors.fill: parent
        radius: Kit.segmentTrackRadius
        color: Theme.page.toggleTrack
    }

    Row {
        id: strip

        x: Kit.segmentTrackPadding
        y: Kit.segmentTrackPadding

        Repeater {
            model: segmentedToggle.options

            PageSegment {
                required property var modelData
                required property int index

                objectName: "segment" + index
                text: modelData.label
                isSelected: PageKitRules.sameValue(modelData.value, segmentedToggle.selection)
                onClicked: segmentedToggle.selected(modelData.value)
            }
        }
    }
}
