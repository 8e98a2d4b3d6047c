pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The rounded card every sample sits on: its children stacked and padded on the card surface,
// outlined in a faint accent. It takes the width it is given and grows to its content.
Rectangle {
    id: shell

    property real spacing: WelcomeMetrics.cardSpacing
    default property alias content: stack.data

    implicitHeight: stack.implicitHeight + 2 * WelcomeMetrics.cardPadding
    radius: WelcomeMetrics.cardRadius
    color: Theme.background
    border.width: Kit.hairlineWidth
    border.color: Qt.alpha(Theme.accent, WelcomeMetrics.cardStrokeOpacity)

    Column {
        id: stack

        x: WelcomeMetrics.cardPadding
        y: WelcomeMetrics.cardPadding
        width: shell.width - 2 * WelcomeMetrics.cardPadding
        spacing: shell.spacing
    }
}
