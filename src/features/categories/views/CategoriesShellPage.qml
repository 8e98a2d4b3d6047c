pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Categories

// The categories page as the signed-in window shows it: the page over the household's stores,
// its search field in the header, and its dialogs.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property CategoriesPageModel model: CategoriesPages.make(root.shell, root.stores, root)

    objectName: "shell-categories-page"

    // The window keeps the page hidden while another shows.
    Component.onCompleted: root.model.setShown(root.visible)
    onVisibleChanged: root.model.setShown(root.visible)
    Component.onDestruction: root.model.setShown(false)

    // The window's width decides the two columns.
    Binding {
        target: root.model
        property: "windowWidth"
        value: root.Window.width
        when: root.Window.window !== null
    }

    CategoriesPage {
        anchors.fill: parent
        model: root.model
    }

    CategoriesHeaderActions {
        key: root.shell.headerActions
        model: root.model
    }

    OptionalChild {
        active: root.model.isDeleteDialogShown

        Item {
            objectName: "categories-delete-dialog-host"

            PremiumConfirmSheet {
                objectName: "categories-delete-dialog"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Delete Category")
                message: root.model.deleteMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Delete")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.model.confirmDelete()
                    }
                ]
                onClosed: root.model.deleteDialogClosed()
            }
        }
    }

    OptionalChild {
        active: root.model.errorMessage.length > 0

        Item {
            objectName: "categories-error-dialog-host"

            PremiumConfirmSheet {
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Something Went Wrong")
                message: root.model.errorMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("OK")
                        style: PremiumConfirmAction.Neutral
                        onTriggered: root.model.clearError()
                    }
                ]
                onClosed: root.model.clearError()
            }
        }
    }
}
