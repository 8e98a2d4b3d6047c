pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Categories

// One category's panel: the header bar over the scrolling sections (group, spending, the budget
// and trend cards, the last failed change, the transactions). The icon and colour pickers and a
// transaction's editor go over it one at a time, each closing with Escape before the panel does.
// The whole panel takes no input while the category is being deleted.
Item {
    id: root

    required property CategoryDetailModel model
    required property EscapeStack escapeStack
    // The window's shell: the transaction editor's view comes from it.
    property AuthenticatedShell shell: null
    // The app's view of the chart's tip; "" for none.
    property url tipView: ""
    // The assistant's ask-about button, from the panel; none: the slot stays empty.
    property Component askAboutButton: null

    signal closeRequested()

    objectName: "category-detail-view"

    Component.onCompleted: root.model.appear()
    Component.onDestruction: root.model.disappear()

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Item {
        id: body

        anchors.fill: parent
        visible: root.model.overlay === CategoryDetailModel.NoOverlay
        enabled: !root.model.isDeleting

        Item {
            id: headerBar

            width: parent.width
            height: Math.max(CategoryDetailMetrics.headerMinHeight,
                             header.implicitHeight + 2 * CategoryDetailMetrics.headerPaddingV)

            Rectangle {
                anchors.fill: parent
                color: Theme.barBackground
                opacity: CategoryDetailMetrics.headerFillOpacity
            }

            CategoryDetailHeader {
                id: header

                x: CategoryDetailMetrics.headerPaddingH
                width: parent.width - 2 * CategoryDetailMetrics.headerPaddingH
                anchors.verticalCenter: parent.verticalCenter
                model: root.model
                escapeStack: root.escapeStack
                askAboutButton: root.askAboutButton
                onCloseRequested: root.closeRequested()
            }

            PanelHairline {
                anchors.bottom: parent.bottom
                width: parent.width
            }
        }

        Flickable {
            id: scroller

            objectName: "category-detail-scroller"
            anchors.top: headerBar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            contentWidth: width
            contentHeight: sections.implicitHeight + 2 * CategoryDetailMetrics.contentPadding
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: Controls.ScrollBar {}

            Column {
                id: sections

                x: CategoryDetailMetrics.contentPadding
                y: CategoryDetailMetrics.contentPadding
                width: scroller.width - 2 * CategoryDetailMetrics.contentPadding
                spacing: CategoryDetailMetrics.contentSpacing

                CategoryGroupRow {
                    width: parent.width
                    model: root.model
                }

                CategorySpendingSummary {
                    width: parent.width
                    model: root.model
                }

                CategoryDetailCard {
                    objectName: "category-budget-card"
                    width: parent.width
                    spacing: CategoryDetailMetrics.budgetCardSpacing

                    CategoryBudgetSection {
                        width: parent.width
                        model: root.model
                    }
                }

                CategoryDetailCard {
                    objectName: "category-trend-card"
                    width: parent.width
                    spacing: CategoryDetailMetrics.trendCardSpacing

                    CategoryTrendSection {
                        width: parent.width
                        model: root.model
                        tipView: root.tipView
                    }
                }

                PremiumErrorLabel {
                    objectName: "category-mutation-error"
                    width: parent.width
                    visible: root.model.mutationError.length > 0
                    message: root.model.mutationError
                }

                CategoryTransactionsSection {
                    width: parent.width
                    model: root.model
                    viewport: scroller
                }
            }
        }
    }

    OptionalChild {
        active: root.model.overlay === CategoryDetailModel.IconPickerOverlay

        Item {
            objectName: "category-icon-picker"
            width: root.width
            height: root.height

            EscapeHandler {
                stack: root.escapeStack
                onEscaped: root.model.showPicker(CategoryDetailModel.None)
            }

            CategoryIconPickerColumn {
                anchors.fill: parent
                model: root.model
            }
        }
    }

    OptionalChild {
        active: root.model.overlay === CategoryDetailModel.ColorPickerOverlay

        Item {
            objectName: "category-color-picker"
            width: root.width
            height: root.height

            EscapeHandler {
                stack: root.escapeStack
                onEscaped: root.model.showPicker(CategoryDetailModel.None)
            }

            CategoryColorPickerColumn {
                anchors.fill: parent
                model: root.model
            }
        }
    }

    // The editor on the panel's own presenter; it closes itself by clearing that presenter's
    // route, and the panel then loads its trend and first page again.
    Repeater {
        model: root.model.overlay === CategoryDetailModel.EditorOverlay ? [root.model.transactionPresenter.routeId] : []

        Item {
            objectName: "category-transaction-editor"
            width: root.width
            height: root.height

            EscapeHandler {
                stack: root.escapeStack
                onEscaped: root.model.closeEditor()
            }

            CategoryTransactionEditorColumn {
                anchors.fill: parent
                model: root.model
                shell: root.shell
                onDetailCloseRequested: root.closeRequested()
            }
        }
    }

    OptionalChild {
        active: root.model.isConfirmingDelete

        Item {
            objectName: "category-delete-dialog-host"

            PremiumConfirmSheet {
                objectName: "category-delete-dialog"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Delete Category")
                message: root.model.deletionMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Delete category")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.model.confirmDeletion()
                    }
                ]
                onClosed: root.model.deletionDialogClosed()
            }
        }
    }
}
