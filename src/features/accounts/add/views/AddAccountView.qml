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
        width: parent.width
        height: parent.height
        model: root.model
        visible: opacity > 0
        enabled: root.model.step === AddAccountModel.Choose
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

    // Made with the sheet, not when its step opens: a list still filling in it must go with the
    // panel, never a turn later.
    ManualAccountStep {
        width: parent.width
        height: parent.height
        model: root.model
        catalog: root.catalog
        visible: opacity > 0
        enabled: root.model.step === AddAccountModel.Manual
        x: root.model.step === AddAccountModel.Manual ? 0 : width
        opacity: root.model.step === AddAccountModel.Manual ? 1 : 0

        Behavior on x {
            enabled: root.animates
            NumberAnimation { duration: AddAccountMetrics.slideDuration * Kit.motionScale; easing.type: Easing.OutCubic }
        }
        Behavior on opacity {
            enabled: root.animates
            NumberAnimation { duration: AddAccountMetrics.fadeDuration * Kit.motionScale }
        }
    }

    OptionalChild {
        active: root.model.hasDuplicatePrompt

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
                // Also after the chosen action has run.
                onClosed: root.model.duplicatePromptClosed()
            }
        }
    }
}
