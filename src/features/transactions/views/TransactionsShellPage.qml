import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.LedgerKit.Category
import Fenlark.Transactions
import Fenlark.LedgerKit

// The ledger as the signed-in window shows it: the page over the household's stores, its
// controls published into the header band, and its category pickers in the app's dropdown.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    // Provided by the transaction forms; null where they are not registered.
    required property NewCategoryForms forms

    readonly property TransactionsPageModel model: TransactionsPages.make(root.shell, root.stores, root)

    objectName: "shell-transactions-page"

    TransactionsPage {
        id: page

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: datePanel.left
        model: root.model
        windowWidth: root.shell.windowWidth
        onPickRowCategory: (rowId, chip) => _private.openRowPicker(rowId, chip)
        onPickBulkCategory: (anchor) => _private.openBulkPicker(anchor)
    }

    // The date panel edits the filter's dates; closing it any way tells the page.
    PageSidePanel {
        id: datePanel

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: categoryPanel.left
        shell: root.shell
        panelWidth: LedgerMetrics.datePanelWidth
        isPresented: root.model.isDateSheetShown
        onDismissed: root.model.isDateSheetShown = false

        DateRangeFilterSheet {
            anchors.fill: parent
            range: root.model.dateRange
            onDismiss: datePanel.close()
        }
    }

    // The new-category form of the transaction forms, started with the picker's text; where the
    // forms are not registered the panel only says what it is for.
    PageSidePanel {
        id: categoryPanel

        readonly property NewCategoryForms forms: root.forms

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        panelWidth: LedgerMetrics.categoryPanelWidth
        isPresented: root.model.isAddCategoryShown
        onDismissed: root.model.closeAddCategory()
        onIsPresentedChanged: {
            if (isPresented && forms)
                _private.categoryForm = forms.newCategoryForm(root.model.addCategoryPrefill);
        }

        Loader {
            anchors.fill: parent
            active: _private.categoryForm !== null

            sourceComponent: AddCategoryView {
                form: _private.categoryForm // qmllint disable unqualified
            }
        }

        PlaceholderPanel {
            anchors.fill: parent
            objectName: "transactionsNewCategoryPanel"
            visible: categoryPanel.forms === null
            title: qsTr("New Category")
            onCloseRequested: categoryPanel.close()
        }
    }

    Connections {
        target: _private.categoryForm

        function onSaved(categoryId: string): void {
            root.model.completeNewCategory(categoryId);
        }
        function onCancelled(): void {
            categoryPanel.close();
        }
    }

    SaveFileDialog {
        id: saveDialog

        title: qsTr("Save As")
        nameFilters: [qsTr("Comma-separated values (*.csv)")]
        suggestedFolder: root.model.csvSaver.suggestedFolderUrl
        suggestedFile: root.model.csvSaver.suggestedUrl
        onAccepted: root.model.saveDownload(selectedFile)
    }

    HeaderActions {
        key: root.shell.headerActions
        token: root.model
        adaptsToWidth: true
        view: Component {
            // Not a bound component: the header builds it in its own place; the page's ids still
            // resolve through this file's context.
            TransactionsHeaderControls {
                model: root.model // qmllint disable unqualified
                tabTarget: page.keyboardList // qmllint disable unqualified
                // qmllint disable unqualified
                onDownload: {
                    if (root.model.prepareDownload())
                        saveDialog.open();
                }
                // qmllint enable unqualified
            }
        }
    }

    ScreenAnchor {
        id: rowAnchor
    }

    ScreenAnchor {
        id: bulkAnchor
    }

    Component {
        id: pickerContent

        TransactionCategoryPicker {
            model: _private.picker // qmllint disable unqualified
        }
    }

    QtObject {
        id: _private

        property CategoryPickerModel picker: null
        property AddCategoryForm categoryForm: null
        property string pickerRowId: ""

        function present(anchor: ScreenAnchor): void {
            DropdownPresenter.present(pickerContent, anchor, false, DropdownAlignment.Leading, 0, 0, LedgerMetrics.dropdownGap,
                                     LedgerMetrics.dropdownInset, LedgerMetrics.dropdownRadius, true);
        }

        function openRowPicker(rowId: string, chip: Item): void {
            // A second click on the same chip closes its picker.
            const isOpen = DropdownPresenter.openAnchor === rowAnchor;
            if (isOpen && _private.pickerRowId === rowId) {
                DropdownPresenter.dismiss();
                return;
            }
            if (isOpen)
                DropdownPresenter.dismiss();
            _private.pickerRowId = rowId;
            _private.picker = root.model.makeRowPicker(rowId);
            if (!_private.picker)
                return;
            rowAnchor.view = chip;
            rowAnchor.subRect = Qt.rect(0, 0, root.model.layout.categoryWidth, chip.height);
            present(rowAnchor);
        }

        function openBulkPicker(anchor: Item): void {
            if (DropdownPresenter.openAnchor !== bulkAnchor)
                _private.picker = root.model.makeBulkPicker();
            bulkAnchor.view = anchor;
            present(bulkAnchor);
        }
    }
}
