pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One page of the assistant's introduction, scrolled from its top: its symbol, its heading and
// its lines, and the turn-on failure where there is one. A page that comes in fades in from a
// little below; the one it replaces fades out moving down.
Flickable {
    id: page

    // The page it draws.
    property int shows: 0
    property string symbol
    property string title
    property var lines: []
    property bool showsFailure: false
    // The page shown; the other one is leaving or gone.
    property bool current: false
    property int duration: 0
    property string label

    // The heading takes the focus, so that a reader moves to it.
    function focusHeading() {
        heading.forceActiveFocus();
    }

    visible: page.opacity > 0
    enabled: page.current
    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 2 * AssistantMetrics.onboardingInset
    boundsBehavior: Flickable.StopAtBounds
    opacity: page.current ? 1 : 0
    transform: Translate {
        y: page.current ? 0 : AssistantMetrics.onboardingShift

        Behavior on y {
            NumberAnimation {
                duration: page.duration
                easing.type: Easing.OutCubic
            }
        }
    }
    Accessible.role: Accessible.Grouping
    Accessible.name: page.label

    Behavior on opacity {
        NumberAnimation {
            duration: page.duration
            easing.type: Easing.OutCubic
        }
    }

    Column {
        id: column

        x: AssistantMetrics.onboardingInset
        y: AssistantMetrics.onboardingInset
        width: page.width - 2 * AssistantMetrics.onboardingInset
        spacing: Kit.spacingBlock

        KitSymbol {
            name: page.symbol
            size: AssistantMetrics.onboardingSymbolSize
            tint: Theme.accent
        }

        Text {
            id: heading

            objectName: page.current ? "intelligenceOnboardingHeading" : ""
            width: parent.width
            text: page.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Title3, Font.DemiBold)
            Accessible.role: Accessible.Heading
            Accessible.name: heading.text
            Accessible.focusable: true
        }

        AssistantIntroLines {
            width: parent.width
            lines: page.lines
        }

        Text {
            objectName: "intelligenceOnboardingFailure"
            width: parent.width
            visible: page.showsFailure
            text: qsTr("Couldn\u2019t turn it on. Please try again.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.negative
            font: Theme.textFont(Theme.Footnote)
        }
    }
}
