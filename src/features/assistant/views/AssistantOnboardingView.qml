pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The assistant's introduction, a page at a time, ending with the turn-on step: the page, a
// hairline, the page dots and the buttons. The arrow keys page; Return goes on.
Item {
    id: view

    required property AssistantPanelModel panel
    readonly property AssistantOnboardingModel onboarding: view.panel.onboarding
    property bool reduceMotion: Theme.reduceMotion
    readonly property int duration: view.reduceMotion ? 0 : AssistantMetrics.onboardingDuration * Kit.motionScale
    readonly property int pageIndex: view.onboarding.index

    objectName: "intelligenceOnboarding"
    focus: true
    Keys.onLeftPressed: view.onboarding.back()
    Keys.onRightPressed: view.onboarding.next()
    Keys.onReturnPressed: view.onboarding.showsNext ? view.onboarding.next() : view.onboarding.turnOn()

    // The page that comes is drawn by the page slot not shown, which then takes its place.
    onPageIndexChanged: {
        _private.firstCurrent = !_private.firstCurrent;
        const coming = _private.firstCurrent ? first : second;
        coming.contentY = 0;
        coming.shows = view.pageIndex;
    }

    QtObject {
        id: _private

        property bool firstCurrent: true
    }

    Connections {
        target: view.onboarding

        function onFocusedHeadingChanged() {
            if (view.onboarding.focusedHeading === view.onboarding.index)
                (_private.firstCurrent ? first : second).focusHeading();
        }
    }

    Item {
        id: pages

        anchors.top: parent.top
        anchors.bottom: divider.top
        width: view.width

        AssistantOnboardingPage {
            id: first

            anchors.fill: parent
            symbol: view.onboarding.symbolAt(first.shows)
            title: view.onboarding.titleAt(first.shows)
            lines: view.onboarding.linesAt(first.shows)
            current: _private.firstCurrent
            duration: view.duration
            label: view.onboarding.pageLabel
            showsFailure: first.current && view.onboarding.showsTurnOn && view.onboarding.failed
        }

        AssistantOnboardingPage {
            id: second

            anchors.fill: parent
            symbol: view.onboarding.symbolAt(second.shows)
            title: view.onboarding.titleAt(second.shows)
            lines: view.onboarding.linesAt(second.shows)
            current: !_private.firstCurrent
            duration: view.duration
            label: view.onboarding.pageLabel
            showsFailure: second.current && view.onboarding.showsTurnOn && view.onboarding.failed
        }
    }

    Rectangle {
        id: divider

        anchors.bottom: footer.top
        width: view.width
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    Column {
        id: footer

        anchors.bottom: parent.bottom
        x: AssistantMetrics.onboardingFooterInsetH
        width: view.width - 2 * AssistantMetrics.onboardingFooterInsetH
        topPadding: AssistantMetrics.onboardingFooterInsetV
        bottomPadding: AssistantMetrics.onboardingFooterInsetV
        spacing: AssistantMetrics.onboardingFooterSpacing

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Kit.spacingLabel
            Accessible.ignored: true

            Repeater {
                model: view.onboarding.pageCount

                Rectangle {
                    id: pageDot

                    required property int index
                    readonly property bool shown: pageDot.index === view.onboarding.index

                    objectName: "intelligenceOnboardingDot" + pageDot.index
                    width: pageDot.shown ? AssistantMetrics.onboardingActiveDotWidth : AssistantMetrics.onboardingDotSize
                    height: AssistantMetrics.onboardingDotSize
                    radius: height / 2
                    color: pageDot.shown ? Theme.accent : Theme.hairline

                    Behavior on width {
                        NumberAnimation {
                            duration: view.duration
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }
        }

        Row {
            id: buttons

            width: parent.width
            spacing: Kit.spacingInline

            AssistantOnboardingButton {
                id: back

                objectName: "intelligenceOnboardingBack"
                visible: view.onboarding.showsBack
                text: qsTr("Back")
                onClicked: view.onboarding.back()
            }

            AssistantOnboardingButton {
                id: skip

                objectName: "intelligenceOnboardingSkip"
                visible: view.onboarding.showsNext && view.onboarding.showsSkip
                text: qsTr("Skip")
                onClicked: view.onboarding.skip()
            }

            Item {
                visible: view.onboarding.showsNext
                width: Math.max(0, buttons.width - (back.visible ? back.width + buttons.spacing : 0)
                                   - (skip.visible ? skip.width + buttons.spacing : 0) - next.width - buttons.spacing)
                height: 1
            }

            AssistantOnboardingButton {
                id: next

                objectName: "intelligenceOnboardingNext"
                visible: view.onboarding.showsNext
                filled: true
                insetH: AssistantMetrics.onboardingNextInsetH
                text: qsTr("Next")
                onClicked: view.onboarding.next()
            }

            AssistantOnboardingButton {
                id: turnOn

                objectName: "intelligenceTurnOn"
                visible: view.onboarding.showsTurnOn
                width: buttons.width - (back.visible ? back.width + buttons.spacing : 0)
                filled: true
                insetV: AssistantMetrics.onboardingTurnOnInsetV
                text: view.onboarding.turnOnLabel
                enabled: !view.onboarding.isTurningOn
                onClicked: view.onboarding.turnOn()
            }
        }
    }
}
