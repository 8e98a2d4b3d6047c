pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.LedgerKit.Category
import Fenlark.Inbox

// The inbox with what it lays over and beside itself: the list, or the rules editor while the
// navigator asks for it; the new-category panel for a queue row and the set-aside edit panel;
// and the page's one toast in the bottom-trailing corner.
Item {
    id: root

    required property AuthenticatedShell shell
    required property InboxPageModel model
    // Provided by the transaction forms; null where they are not registered.
    property NewCategoryForms forms: null

    objectName: "inbox-page"

    // The window less the page's open side panels: two columns only where the page has the room
    // for them, not beside a panel that takes it.
    Binding {
        target: root.model
        property: "windowWidth"
        value: root.Window.width - categoryPanel.width - setAsidePanel.width
        when: root.Window.window !== null
    }

    Item {
        id: stack

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: categoryPanel.left

        InboxPage {
            anchors.fill: parent
            visible: !root.model.isShowingRules
            model: root.model
        }

        // The rules editor while the navigator asks for it, made anew each time it shows.
        Item {
            objectName: "inbox-rules-slot"
            anchors.fill: parent
            visible: root.model.isShowingRules

            // A repeater of one, not a loader: a bound component is made only in its own file.
            OptionalChild {
                active: root.model.isShowingRules

                InboxRulesView {
                    id: rulesView

                    width: stack.width
                    height: stack.height
                    model: root.model.makeRulesEditor(rulesView) as InboxRulesModel
                }
            }
        }
    }

    // The transaction forms' new-category form, its type locked to the row's and its name
    // started with what was typed; where the forms are not registered the panel only says what
    // it is for.
    PageSidePanel {
        id: categoryPanel

        objectName: "inbox-new-category-panel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: setAsidePanel.left
        shell: root.shell
        panelWidth: InboxPageMetrics.newCategoryPanelWidth
        onDismissed: root.model.cancelAddCategory()
        onIsPresentedChanged: {
            _private.categoryForm = categoryPanel.isPresented && root.forms
                ? root.forms.newCategoryForm(root.model.addCategoryPrefill, root.model.addCategoryType) : null;
        }

        Repeater {
            model: _private.categoryForm !== null ? [_private.categoryForm] : []

            AddCategoryView {
                required property AddCategoryForm modelData

                width: categoryPanel.panelWidth
                height: categoryPanel.height
                form: modelData
            }
        }

        PlaceholderPanel {
            anchors.fill: parent
            visible: root.forms === null
            title: qsTr("New Category")
            onCloseRequested: categoryPanel.close()
        }
    }

    // A Binding, not a property binding: the panel's own close (Escape, its close button) sets
    // it false, and the next request must still open it.
    Binding {
        target: categoryPanel
        property: "isPresented"
        value: root.model.addCategoryType !== ""
    }

    Connections {
        target: _private.categoryForm

        function onSaved(categoryId: string): void {
            root.model.completeAddCategory(categoryId);
        }
        function onCancelled(): void {
            root.model.cancelAddCategory();
        }
    }

    ItemSidePanel {
        id: setAsidePanel

        objectName: "inbox-setaside-panel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        panelWidth: InboxPageMetrics.setAsidePanelWidth
        onDismissed: root.model.closeAccrualEditor()

        panel: Component {
            Item {
                id: shown

                // The set-aside being edited: {id, accrual}.
                property var item

                objectName: "inbox-setaside-panel-slot"

                AccrualEditPanel {
                    anchors.fill: parent
                    // Made once, with the view: the panel's model lives as long as it does.
                    model: root.model.makeAccrualPanel(shown) as AccrualEditPanelModel
                    onClosed: root.model.closeAccrualEditor()
                }
            }
        }
    }

    Binding {
        target: setAsidePanel
        property: "item"
        value: root.model.editingAccrualItem
    }

    SettingsToastView {
        anchors.fill: parent
        toaster: root.model.toaster
        activity: root.shell.toasts
    }

    QtObject {
        id: _private

        property AddCategoryForm categoryForm: null
    }
}
