pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts

// The add-account sheet: the chooser, or the manual step sliding in over it, and the question
// before linking a bank the household links already. It draws the model's state; the panel
// around it hosts the link and setup sheets.
FocusScope {
    id: root

    required property AddAccountModel model
    // The institutions' logos; none draws their symbols.
    required property InstitutionLogoCatalog catalog
    property bool animates: !Theme.reduceMotion

    objectName: "add-account-view"
    clip: true

    Connections {
        target: root.model

        function onEndEditingRequested(): void {
            root.forceActiveFocus();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    AddAccountChooser {
        id: chooser

        width: parent.width
        height: parent.height
        model: root.model
        visible: opacity > 0
        x: root.model.step === AddAccountModel.Choose ? 0 : -width
        opacity: root.model.step === AddAccountModel.Choose ? 1 : 0

        Behavior on x {
            enabled: root.animates
            NumberAnimation { duration: AddAccountMetrics.slideDuration * Kit.motionScale; easing.type: Easing.OutCubic }
        }
        Behavior on opacity {
            enabled: root.animates
            NumberAnimation { duration: AddAccountMetrics.fadeDuration * Kit.motionScale }
        }
    }

    Repeater {
        // Made when the step opens; until then the chooser alone shows.
        model: root.model.step === AddAccountModel.Manual ? 1 : 0

        ManualAccountStep {
            width: root.width
            height: root.height
            model: root.model
            catalog: root.catalog

            // It slides in from the trailing edge as the chooser leaves to the leading one.
            NumberAnimation on x {
                from: root.width
                to: 0
                running: root.animates
                duration: AddAccountMetrics.slideDuration * Kit.motionScale
                easing.type: Easing.OutCubic
            }
            NumberAnimation on opacity {
                from: 0
                to: 1
                running: root.animates
                duration: AddAccountMetrics.fadeDuration * Kit.motionScale
            }
        }
    }

    Repeater {
        model: root.model.hasDuplicatePrompt ? 1 : 0

        Item {
            objectName: "add-account-duplicate-host"

            PremiumConfirmSheet {
                objectName: "add-account-duplicate-prompt"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Already connected")
                message: root.model.duplicateMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Connect anyway")
                        style: PremiumConfirmAction.Neutral
                        onTriggered: root.model.connectAnyway()
                    }
                ]
                onCancelled: root.model.dismissDuplicatePrompt()
                // Also before the chosen action runs: the sheet closes first.
                onClosed: root.model.dismissDuplicatePrompt()
            }
        }
    }
}
