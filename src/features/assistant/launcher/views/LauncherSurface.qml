pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Fenlark.Ui

// The assistant launcher's round glass: a tinted disc with a thin ring, a highlight along its
// upper edge and two soft shadows, one neutral and one in the accent.
Item {
    id: surface

    implicitWidth: 52
    implicitHeight: 52

    // Sizes only this view uses.
    QtObject {
        id: _metrics

        readonly property real rimInset: 1.5
    }

    RoundedShadow {
        x: -margin
        y: -margin + 14
        width: surface.width + 2 * margin
        height: surface.height + 2 * margin
        color: Qt.rgba(Theme.shell.shadow.r, Theme.shell.shadow.g, Theme.shell.shadow.b, Theme.shell.shadow.a * 0.6)
        blurRadius: 9
        cornerRadius: surface.width / 2
    }

    RoundedShadow {
        x: -margin
        y: -margin + 6
        width: surface.width + 2 * margin
        height: surface.height + 2 * margin
        color: Qt.rgba(Theme.shell.accentShadow.r, Theme.shell.accentShadow.g, Theme.shell.accentShadow.b,
                       Theme.shell.accentShadow.a * 0.5)
        blurRadius: 4
        cornerRadius: surface.width / 2
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.shell.launcherFill
        border.width: 1
        border.color: Theme.shell.launcherRing
    }

    // From 60 % to 90 % of the outline, which starts at the trailing side: the upper arc.
    Shape {
        anchors.fill: parent
        anchors.margins: _metrics.rimInset

        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.shell.launcherHighlight
            strokeWidth: 1
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: (surface.width - 3) / 2
                centerY: (surface.height - 3) / 2
                radiusX: (surface.width - 3) / 2 - 0.5
                radiusY: (surface.height - 3) / 2 - 0.5
                startAngle: 216
                sweepAngle: 108
            }
        }
    }
}
