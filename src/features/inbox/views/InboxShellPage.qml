pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.LedgerKit.Category
import Fenlark.Inbox

// The inbox as the signed-in window shows it for the "review" section: over the household's
// stores, with its side panels and its toast. Leaving the section removes it, so each visit
// starts fresh.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    // Provided by the transaction forms; null where they are not registered.
    required property NewCategoryForms forms

    readonly property InboxPageModel model: InboxPages.make(root.shell, root.stores, root)

    objectName: "shell-review-page"

    // The window keeps the page hidden while another shows.
    Component.onCompleted: root.model.setShown(root.visible)
    onVisibleChanged: root.model.setShown(root.visible)
    Component.onDestruction: root.model.setShown(false)

    InboxPageContent {
        anchors.fill: parent
        shell: root.shell
        model: root.model
        forms: root.forms
    }
}
