pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Import

// The import page: the kind and the file, the validation of the file read, the categories it
// will create and its import button, then the household's recent imports; with the file chooser,
// the two alerts, the rollback confirmation, the sample's share sheet and, over the page, the
// details of a past import. Under a panel that draws its own header the page's bar stays out.
Item {
    id: root

    required property ImportViewModel model
    property bool headerProvided: false

    objectName: "import-view"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    PremiumDetailNavBar {
        id: navBar

        objectName: "import-nav-bar"
        visible: DetailNavRules.showsBar(1, root.headerProvided, false)
        width: parent.width
        title: qsTr("Import")
        panelDepth: 1
    }

    Item {
        anchors.top: navBar.visible ? navBar.bottom : parent.top
        anchors.bottom: parent.bottom
        width: parent.width

        Flickable {
            id: scroller

            objectName: "import-scroller"
            anchors.fill: parent
            contentHeight: sections.implicitHeight + ImportMetrics.pagePadding + ImportMetrics.pageBottomPadding
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: sections

                x: ImportMetrics.pagePadding
                y: ImportMetrics.pagePadding
                width: scroller.width - 2 * ImportMetrics.pagePadding
                spacing: ImportMetrics.importSectionSpacing

                ImportSection {
                    objectName: "import-csv-section"
                    width: sections.width
                    title: qsTr("CSV Import")
                    footer: root.model.footerText

                    ImportRow {
                        divided: false
                        paddingV: ImportMetrics.pickerPaddingV

                        SegmentedToggle {
                            id: kindPicker

                            objectName: "import-kind-picker"
                            width: parent.width
                            bare: true
                            options: root.model.kindOptions
                            Accessible.name: qsTr("Import type")
                            onSelected: value => root.model.kind = value
                        }

                        Binding {
                            target: kindPicker
                            property: "selection"
                            value: root.model.kind
                        }
                    }

                    ImportButtonRow {
                        objectName: "import-file-button"
                        title: root.model.fileButtonText
                        symbol: "file-plus"
                        isDisabled: !root.model.canPickFile
                        isBusy: root.model.isReading
                        onClicked: picker.open()
                    }

                    ImportButtonRow {
                        objectName: "import-sample-button"
                        title: qsTr("Share Sample CSV")
                        symbol: "share"
                        onClicked: root.model.shareSample()
                    }
                }

                ImportSection {
                    objectName: "import-validation-section"
                    visible: root.model.hasFile
                    width: sections.width
                    title: qsTr("Validation")
                    footer: root.model.dateReadingText

                    ImportValueRow {
                        divided: false
                        title: qsTr("Rows")
                        value: root.model.totalRowsText
                    }

                    ImportValueRow {
                        objectName: "import-ready-row"
                        title: qsTr("Ready")
                        value: root.model.readyText
                        tint: root.model.readyTone === ImportViewModel.Positive ? Theme.positive : Theme.textPrimary
                    }

                    ImportValueRow {
                        objectName: "import-attention-row"
                        title: qsTr("Needs attention")
                        value: root.model.attentionText
                        tint: root.model.attentionTone === ImportViewModel.Negative ? Theme.negative : Theme.textPrimary
                    }

                    ImportRow {
                        visible: root.model.shownErrors.length > 0
                        paddingV: ImportMetrics.rowPaddingV

                        Column {
                            width: parent.width
                            spacing: ImportMetrics.errorLinesPaddingV

                            Repeater {
                                model: root.model.shownErrors

                                ImportErrorLine {
                                    required property string modelData

                                    objectName: "import-error-line"
                                    width: parent.width
                                    message: modelData
                                }
                            }

                            Text {
                                objectName: "import-more-issues"
                                visible: root.model.moreIssuesText.length > 0
                                width: parent.width
                                text: root.model.moreIssuesText
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: Theme.textSecondary
                                font: Theme.textFont(Theme.Caption)
                            }
                        }
                    }
                }

                ImportSection {
                    objectName: "import-new-categories-section"
                    visible: root.model.hasFile && root.model.newCategories.count > 0
                    width: sections.width
                    title: root.model.newCategoriesHeader
                    footer: qsTr("These don't match any existing category and will be added under your \"Other\" group. To use an existing category instead, edit the Category column to match its name exactly, then re-select the file.")

                    Repeater {
                        model: root.model.newCategories

                        ImportNewCategoryRow {
                            id: categoryRow

                            required property int index

                            divided: categoryRow.index > 0
                        }
                    }
                }

                ImportSection {
                    visible: root.model.hasFile
                    width: sections.width
                    footer: qsTr("Only validated rows are imported. Every import is recorded in your organization history.")

                    ImportButtonRow {
                        objectName: "import-run-button"
                        divided: false
                        title: root.model.importButtonText
                        symbol: "download"
                        isDisabled: !root.model.canImport
                        isBusy: root.model.isImporting
                        onClicked: root.model.runImport()
                    }
                }

                ImportSection {
                    objectName: "import-history-section"
                    width: sections.width
                    title: qsTr("Import History")

                    ImportRow {
                        objectName: "import-history-empty"
                        visible: root.model.history.count === 0
                        divided: false

                        Text {
                            width: parent.width
                            text: qsTr("No imports yet.")
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.textFont(Theme.Body)
                        }
                    }

                    Repeater {
                        model: root.model.history

                        ImportHistoryRow {
                            id: historyRow

                            required property int index

                            divided: historyRow.index > 0
                            onTapped: root.model.openDetails(historyRow.key)
                            onRollback: root.model.askRollback(historyRow.key)
                        }
                    }
                }
            }
        }
    }

    ImportDetailsView {
        objectName: "import-details-view"
        anchors.fill: parent
        visible: root.model.isDetailsOpen
        details: root.model.details
        onDismiss: root.model.closeDetails()
    }

    OpenFileDialog {
        id: picker

        title: qsTr("Choose CSV or Excel file")
        nameFilters: [qsTr("CSV or Excel files (*.csv *.txt *.xlsx)"), qsTr("All files (*)")]
        onAccepted: root.model.readFile(selectedFile)
    }

    // Popups, hosted by items; a new alert is a new sheet.
    Repeater {
        model: root.model.isAlertShown ? [root.model.alertTitle + "\n" + root.model.alertMessage] : []

        Item {
            objectName: "import-alert-host"

            PremiumConfirmSheet {
                objectName: "import-alert"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: root.model.alertTitle
                message: root.model.alertMessage
                showsCancel: false
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("OK")
                        style: PremiumConfirmAction.Neutral
                    }
                ]
                onClosed: root.model.dismissAlert()
            }
        }
    }

    Repeater {
        model: root.model.isRollbackAsked ? [root.model.rollbackImportId] : []

        Item {
            id: rollbackHost

            required property string modelData

            objectName: "import-rollback-dialog-host"

            PremiumConfirmSheet {
                objectName: "import-rollback-dialog"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Roll back this import?")
                message: root.model.rollbackMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Delete imported transactions")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.model.confirmRollback(rollbackHost.modelData)
                    }
                ]
                onClosed: root.model.rollbackDialogClosed()
            }
        }
    }

    OptionalChild {
        active: root.model.isSampleShown

        Item {
            objectName: "import-sample-sheet-host"

            ImportSampleSheet {
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                items: root.model.sampleItems
                onClosed: root.model.closeSample()
            }
        }
    }
}
