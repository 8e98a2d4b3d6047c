pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// A primary action on an accent capsule; a spinner before the title while busy, when it takes
// no click.
Rectangle {
    id: pill

    required property string title
    property bool busy: false

    signal clicked()

    implicitWidth: content.implicitWidth + 2 * InvestmentsMetrics.actionPillPaddingH
    implicitHeight: Math.max(InvestmentsMetrics.actionPillMinHeight, content.implicitHeight)
    radius: height / 2
    color: Theme.desktop.accent
    Accessible.role: Accessible.Button
    Accessible.name: pill.title
    Accessible.onPressAction: if (!pill.busy) pill.clicked()

    Row {
        id: content

        anchors.centerIn: parent
        spacing: InvestmentsMetrics.pillSpinnerSpacing

        KitSpinner {
            visible: pill.busy
            anchors.verticalCenter: parent.verticalCenter
            tint: "white"
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.title
            textFormat: Text.PlainText
            color: Theme.onAccent
            font: Theme.manrope(InvestmentsMetrics.actionPillTextSize, Font.DemiBold)
        }
    }

    TapHandler {
        enabled: !pill.busy
        onTapped: pill.clicked()
    }
}
