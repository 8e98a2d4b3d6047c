pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The assistant's introduction, a page at a time, ending with the turn-on step.
Item {
    id: view

    required property IntelligencePanelModel panel
    readonly property IntelligenceOnboardingModel onboarding: view.panel.onboarding

    objectName: "intelligenceOnboarding"
    focus: true
    Keys.onLeftPressed: view.onboarding.back()
    Keys.onRightPressed: view.onboarding.next()
    Keys.onReturnPressed: view.onboarding.showsNext ? view.onboarding.next() : view.onboarding.turnOn()

    Flickable {
        anchors.top: parent.top
        anchors.bottom: buttons.top
        width: view.width
        clip: true
        contentHeight: page.implicitHeight + 2 * IntelligenceMetrics.transcriptInset
        Accessible.role: Accessible.Grouping
        Accessible.name: view.onboarding.pageLabel

        Column {
            id: page

            x: IntelligenceMetrics.transcriptInset
            y: IntelligenceMetrics.transcriptInset
            width: view.width - 2 * IntelligenceMetrics.transcriptInset
            spacing: Kit.spacingBlock

            KitSymbol {
                name: view.onboarding.symbol
                size: IntelligenceMetrics.sendSize
                tint: Theme.accent
            }

            Text {
                width: parent.width
                text: view.onboarding.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.displayFont(Theme.Title2, Font.DemiBold)
            }

            IntelligenceIntroLines {
                width: parent.width
                lines: view.onboarding.lines
            }

            Text {
                width: parent.width
                visible: view.onboarding.showsTurnOn && view.onboarding.failed
                text: qsTr("Couldn\u2019t turn it on. Please try again.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.negative
                font: Theme.textFont(Theme.Footnote)
            }
        }
    }

    Column {
        id: buttons

        anchors.bottom: parent.bottom
        x: IntelligenceMetrics.transcriptInset
        width: view.width - 2 * IntelligenceMetrics.transcriptInset
        bottomPadding: IntelligenceMetrics.transcriptInset
        spacing: Kit.spacingGroup

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Kit.spacingLabel

            Repeater {
                model: view.onboarding.pageCount

                Rectangle {
                    id: pageDot

                    required property int index

                    width: IntelligenceMetrics.thinkingDotSize
                    height: width
                    radius: width / 2
                    color: pageDot.index === view.onboarding.index ? Theme.accent : Theme.hairline
                }
            }
        }

        Item {
            width: parent.width
            height: Math.max(back.height, next.height, turnOn.height)

            TextAction {
                id: back

                objectName: "intelligenceOnboardingBack"
                anchors.left: parent.left
                visible: view.onboarding.showsBack && !view.onboarding.showsTurnOn
                text: qsTr("Back")
                onClicked: view.onboarding.back()
            }

            Row {
                anchors.right: parent.right
                spacing: Kit.spacingInline
                visible: view.onboarding.showsNext

                TextAction {
                    visible: view.onboarding.showsSkip
                    text: qsTr("Skip")
                    onClicked: view.onboarding.skip()
                }

                PremiumFormButton {
                    id: next

                    objectName: "intelligenceOnboardingNext"
                    width: IntelligenceMetrics.nextWidth
                    primary: true
                    text: qsTr("Next")
                    onClicked: view.onboarding.next()
                }
            }

            PremiumFormButton {
                id: turnOn

                objectName: "intelligenceTurnOn"
                width: parent.width
                visible: view.onboarding.showsTurnOn
                primary: true
                text: view.onboarding.turnOnLabel
                busy: view.onboarding.isTurningOn
                enabled: !view.onboarding.isTurningOn
                onClicked: view.onboarding.turnOn()
            }
        }
    }
}
