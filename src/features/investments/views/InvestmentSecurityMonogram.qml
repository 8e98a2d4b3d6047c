pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The round badge of a security: one capital on a disc tinted by its asset class.
Rectangle {
    id: disc

    required property string letter
    required property int assetClass
    required property real size

    readonly property color tint: Theme.allocationKindColor(disc.assetClass)

    width: disc.size
    height: disc.size
    radius: width / 2
    color: Qt.rgba(disc.tint.r, disc.tint.g, disc.tint.b, InvestmentsMetrics.monogramFillOpacity)
    Accessible.ignored: true

    Text {
        anchors.centerIn: parent
        text: disc.letter
        textFormat: Text.PlainText
        color: disc.tint
        font: Theme.displayFontSized(Theme.Title2, disc.size * InvestmentsMetrics.monogramTextScale / InvestmentsMetrics.displayDrawnScale,
                                     Font.Bold, false)
    }
}
