pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Import

// One past import: a bar with "Done", then its file, date, kind and status, its row counts and,
// when it has any, every line of its error log. It only shows what it is given.
Item {
    id: root

    required property ImportDetailsModel details

    signal dismiss()

    // Opaque: the page it covers must not show through the page colour.
    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    // It takes the clicks meant for the page below.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
    }

    Rectangle {
        id: doneBar

        width: parent.width
        implicitHeight: Math.max(ImportMetrics.doneBarMinHeight, doneRow.implicitHeight)
        height: implicitHeight
        color: Theme.barBackground

        RowLayout {
            id: doneRow

            x: ImportMetrics.doneBarPaddingH
            width: parent.width - 2 * ImportMetrics.doneBarPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: ImportMetrics.doneBarSpacing

            Item {
                Layout.fillWidth: true
            }

            WebButton {
                objectName: "import-details-done"
                title: qsTr("Done")
                variant: WebButtonStyle.Link
                onAction: root.dismiss()
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Kit.hairlineWidth
            color: Theme.hairline
        }
    }

    PremiumDetailNav {
        anchors.top: doneBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        title: qsTr("Import Details")
        onDismiss: root.dismiss()

        Flickable {
            id: scroller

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
                    width: sections.width
                    title: qsTr("Import")

                    ImportValueRow {
                        divided: false
                        title: qsTr("File")
                        value: root.details.fileName
                    }

                    ImportValueRow {
                        title: qsTr("Date")
                        value: root.details.dateText
                    }

                    ImportValueRow {
                        title: qsTr("Type")
                        value: root.details.typeText
                    }

                    ImportValueRow {
                        title: qsTr("Status")
                        value: root.details.statusText
                    }
                }

                ImportSection {
                    width: sections.width
                    title: qsTr("Rows")

                    ImportValueRow {
                        divided: false
                        title: qsTr("Total")
                        value: root.details.totalText
                    }

                    ImportValueRow {
                        title: qsTr("Imported")
                        value: root.details.importedText
                        tint: Theme.positive
                    }

                    ImportValueRow {
                        objectName: "import-details-failed"
                        title: qsTr("Failed")
                        value: root.details.failedText
                        tint: root.details.failedIsNegative ? Theme.negative : Theme.textPrimary
                    }
                }

                ImportSection {
                    objectName: "import-details-errors"
                    visible: root.details.hasErrors
                    width: sections.width
                    title: qsTr("Errors")

                    Repeater {
                        model: root.details.errors

                        ImportRow {
                            id: errorRow

                            required property int index
                            required property string message

                            divided: errorRow.index > 0

                            ImportErrorLine {
                                objectName: "import-details-error-line"
                                width: parent.width
                                message: errorRow.message
                                textStyle: Theme.Footnote
                            }
                        }
                    }
                }
            }
        }
    }
}
