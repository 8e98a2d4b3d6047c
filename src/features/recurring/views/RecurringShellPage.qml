pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring
import Fenlark.Assistant.Exports

// The recurring page as the signed-in window shows it: over the household's store, with its
// side panel, its confirmations and its toast.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    // Provided services the page takes; none where the assistant is not there.
    required property Assistant assistant

    readonly property RecurringPageModel model: RecurringPages.make(root.shell, root.stores, root)

    objectName: "shell-recurring-page"

    // The window keeps the page hidden while another shows.
    Component.onCompleted: root.model.setShown(root.visible)
    onVisibleChanged: root.model.setShown(root.visible)
    Component.onDestruction: root.model.setShown(false)

    RecurringPageContent {
        id: content

        anchors.fill: parent
        shell: root.shell
        model: root.model
        askAboutButton: root.assistant ? askAbout : null
    }

    // The assistant's button in a series' edit panel, made here: the panel sets its model.
    Component {
        id: askAbout

        Item {
            id: slot

            property RecurringEditPanelModel model: null

            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight

            AssistantAskAboutButton {
                id: button

                assistant: root.assistant
                kind: Assistant.Recurring
                itemId: slot.model ? slot.model.seriesId : ""
                focusLabel: slot.model ? slot.model.askAboutLabel : ""
                closesDetail: true
                onCloseDetail: root.model.closePanel()
            }
        }
    }
}
