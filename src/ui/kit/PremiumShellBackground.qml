pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Fenlark.Ui

// The painted background of the window shell, to be placed behind all window content: the shell
// base colour under a wash from the top-leading to the bottom-trailing corner, accent at 12 %,
// clear, mint at 8 %.
Rectangle {
    id: shell

    color: Theme.brand.shellBase

    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            startX: 0
            startY: 0
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: shell.width
                y2: shell.height
                GradientStop { position: 0; color: Qt.alpha(Theme.brand.accent, Kit.shellAccentOpacity) }
                GradientStop { position: 0.5; color: Qt.alpha(Theme.brand.accent, 0) }
                GradientStop { position: 1; color: Qt.alpha(Theme.brand.mint, Kit.shellMintOpacity) }
            }

            PathLine { x: shell.width; y: 0 }
            PathLine { x: shell.width; y: shell.height }
            PathLine { x: 0; y: shell.height }
            PathLine { x: 0; y: 0 }
        }
    }
}
