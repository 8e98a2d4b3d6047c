pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The settings navigation as a horizontally scrolling strip of filter pills that keeps the
// current entry centred. It reaches 24 points beyond its container on both sides while the first
// and last pills keep a 24-point inset. A dangerous entry is set apart by a thin separator.
Item {
    id: root

    // [{ key, label, danger }] in display order.
    property var items: []
    property string activeKey

    signal select(string key)

    function centreOn(key: string, animated: bool): void {
        for (let i = 0; i < pills.count; ++i) {
            const pill = pills.itemAt(i) as SettingsPillButton;
            if (!pill || pill.key !== key)
                continue;
            const centre = pill.x + pill.pillCentre;
            const target = Math.max(0, Math.min(strip.contentWidth - strip.width, centre - strip.width / 2));
            if (animated) {
                scrollAnimation.to = target;
                scrollAnimation.restart();
            } else {
                scrollAnimation.stop();
                strip.contentX = target;
            }
            return;
        }
    }

    implicitWidth: 320
    implicitHeight: row.implicitHeight
    onActiveKeyChanged: centreOn(activeKey, true)

    // The first centring waits a turn, for the pills to be laid out.
    Timer {
        interval: 0
        running: true
        onTriggered: root.centreOn(root.activeKey, false)
    }

    Flickable {
        id: strip

        x: -24
        width: root.width + 48
        height: root.height
        contentWidth: row.implicitWidth
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row

            topPadding: 4
            bottomPadding: 4
            leftPadding: 24
            rightPadding: 24
            spacing: 6

            Repeater {
                id: pills

                model: root.items

                SettingsPillButton {
                    required property var modelData

                    key: modelData.key
                    label: modelData.label
                    danger: modelData.danger === true
                    selected: modelData.key === root.activeKey
                    onClicked: root.select(key)
                }
            }
        }

        NumberAnimation {
            id: scrollAnimation

            target: strip
            property: "contentX"
            duration: 250 * Kit.motionScale
            easing.type: Easing.OutQuad
        }
    }
}
