pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// Choose one value out of a few. `options` is a list of {value, label, accessibilityLabel?};
// `selection` is the chosen value (matching no option selects no segment) and every click sets it
// again, also on the selected segment. Compact: segments on a track at their own width; bare: no
// track, the segments share the width the toggle is given.
Item {
    id: control

    property var options: []
    property var selection
    property bool bare: false

    signal selected(var value)

    implicitWidth: bare ? strip.implicitWidth : strip.implicitWidth + 2 * Kit.segmentTrackPadding
    implicitHeight: bare ? strip.implicitHeight : strip.implicitHeight + 2 * Kit.segmentTrackPadding
    width: bare ? undefined : implicitWidth

    Rectangle {
        anchors.fill: parent
        visible: !control.bare
        radius: Kit.segmentTrackRadius
        color: Theme.desktop.segmentTrack
    }

    Row {
        id: strip

        x: control.bare ? 0 : Kit.segmentTrackPadding
        y: control.bare ? 0 : Kit.segmentTrackPadding
        spacing: control.bare ? Kit.segmentBareSpacing : 0

        Repeater {
            id: segments

            model: control.options

            T.AbstractButton {
                id: segment

                required property var modelData
                required property int index

                readonly property bool isSelected: control.selection === modelData.value

                objectName: "segment" + index
                hoverEnabled: true
                text: modelData.label
                width: control.bare
                    ? (control.width - strip.spacing * (segments.count - 1)) / Math.max(1, segments.count)
                    : implicitWidth
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                leftPadding: control.bare ? Kit.segmentBarePaddingH : Kit.segmentPaddingH
                rightPadding: leftPadding
                implicitHeight: Kit.segmentHeight
                Accessible.role: Accessible.Button
                Accessible.name: modelData.accessibilityLabel !== undefined ? modelData.accessibilityLabel
                                                                             : modelData.label
                Accessible.selected: isSelected
                onClicked: {
                    control.selection = modelData.value;
                    control.selected(modelData.value);
                }

                background: Rectangle {
                    radius: control.bare ? Kit.segmentBareRadius : Kit.segmentRadius
                    color: Theme.desktop.segmentSelectedFill
                    opacity: segment.isSelected ? 1 : 0
                    border.width: segment.isSelected && control.bare ? Kit.hairlineWidth : 0
                    border.color: Theme.desktop.border

                    Behavior on opacity {
                        NumberAnimation {
                            duration: Kit.segmentDuration
                            easing.type: Easing.BezierSpline
                            easing.bezierCurve: Kit.easeOut
                        }
                    }
                }

                contentItem: Text {
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: segment.text
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        color: segment.isSelected ? Theme.desktop.segmentSelectedText
                            : segment.hovered ? Theme.desktop.textPrimary : Theme.desktop.textMuted
                        font: Theme.manrope(Kit.segmentTextSize, segment.isSelected ? Font.ExtraBold : Font.Bold)
                }
            }
        }
    }
}
