pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Categories
import Fenlark.Assistant.Exports

// The window's category panel: the panel over the category the route carries, closed by its
// close button, Escape, or once the category is deleted.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property CategoryDetailPanels categoryPanels
    // None where the assistant is not there: the header's slot stays empty.
    required property Assistant assistant

    readonly property CategoryDetailModel model: root.categoryPanels.categoryDetailModel(root.presenter)

    // Nothing to show when the route carries no category.
    Repeater {
        model: root.model ? [root.model] : []

        CategoryDetailView {
            required property CategoryDetailModel modelData

            width: root.width
            height: root.height
            model: modelData
            escapeStack: root.shell.escapeStack
            shell: root.shell
            tipView: root.shell.tipView("MonthlySpendingPagerTip")
            askAboutButton: root.assistant ? askAbout : null
            onCloseRequested: root.presenter.close()
        }
    }

    // The assistant's button in the header, made here: the header sets the category's model.
    Component {
        id: askAbout

        Item {
            id: slot

            property CategoryDetailModel model: null

            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight

            AssistantAskAboutButton {
                id: button

                assistant: root.assistant
                kind: Assistant.Category
                itemId: slot.model ? slot.model.categoryId : ""
                focusLabel: slot.model ? slot.model.askFocusLabel : ""
                closesDetail: true
                onCloseDetail: root.presenter.close()
            }
        }
    }

    Connections {
        target: root.model

        function onDismissRequested(): void {
            root.presenter.close();
        }
    }
}
