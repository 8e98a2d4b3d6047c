pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Dashboard

// The budget the backend proposes for a month: the total, what it is based on and how it
// compares with now, one switchable row per line, then "Apply budget" and "Cancel". After an
// apply it shows the result; a failed action shows "Something went wrong" until acknowledged.
Rectangle {
    id: sheet

    required property BudgetDraftSheetModel model

    readonly property color captionColor: Qt.alpha(Theme.textSecondary, 0.72)
    readonly property color sealColor: Theme.draftAppliedGreen

    // Asks the panel that hosts the sheet to close it.
    signal closeRequested()

    objectName: "budget-draft-sheet"
    color: Theme.surface

    // Sizes only this view uses.
    QtObject {
        id: _metrics

        readonly property real appliedSpacing: 14
        readonly property real wideButtonPaddingH: 44
        readonly property real messageSpacing: 10
        readonly property real totalLineSpacing: 3
        readonly property real menuRadius: 8
        readonly property real countPaddingV: 6
        readonly property real blockTopPadding: 14
        readonly property real buttonPaddingV: 14
        readonly property real buttonRadius: 14
        readonly property real alertRadius: 14
    }

    Connections {
        target: sheet.model

        function onCloseRequested(): void {
            sheet.closeRequested();
        }
    }

    // Applied.
    Column {
        objectName: "budgetDraftApplied"
        visible: sheet.model.state === BudgetDraftSheetModel.Applied
        anchors.centerIn: parent
        width: parent.width
        spacing: _metrics.appliedSpacing

        KitSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "badge-check"
            size: 40
            tint: sheet.sealColor
            stroke: 2
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: sheet.model.appliedTitle
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFontSized(Theme.Title3, 20, Font.DemiBold)
        }

        Text {
            objectName: "budgetDraftAppliedText"
            x: 24
            width: parent.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: sheet.model.appliedText
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFontSized(Theme.Subheadline, 15, Font.Normal)
        }

        Item {
            width: 1
            height: 8 - parent.spacing
        }

        FilledButton {
            objectName: "budgetDraftDone"
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            horizontalPadding: _metrics.wideButtonPaddingH
            label: sheet.model.doneTitle
            onClicked: sheet.model.close()
        }
    }

    // No open proposal.
    Column {
        visible: sheet.model.state === BudgetDraftSheetModel.Empty
        anchors.centerIn: parent
        spacing: _metrics.messageSpacing

        KitSpinner {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Text {
            text: sheet.model.emptyText
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFontSized(Theme.Subheadline, 15, Font.Normal)
        }
    }

    // The draft.
    Item {
        visible: sheet.model.state === BudgetDraftSheetModel.Draft
        anchors.fill: parent

        Flickable {
            id: scroller

            anchors.top: parent.top
            anchors.bottom: bottomBar.top
            width: parent.width
            contentHeight: draftColumn.implicitHeight + 44
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: draftColumn

                x: 18
                y: 20
                width: scroller.width - 36

                Item {
                    width: draftColumn.width
                    height: totalBlock.implicitHeight + 10

                    Column {
                        id: totalBlock

                        objectName: "budgetDraftTotal"
                        x: 44
                        y: 10
                        width: parent.width - 88
                        spacing: _metrics.totalLineSpacing
                        Accessible.role: Accessible.StaticText
                        Accessible.name: sheet.model.accessibilityLabel

                        Text {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: sheet.model.monthLabel.toUpperCase()
                            textFormat: Text.PlainText
                            color: sheet.captionColor
                            font: Theme.tracked(Theme.textFontSized(Theme.Body, 11, Font.DemiBold), 1.5)
                        }

                        Text {
                            objectName: "budgetDraftProposedTotal"
                            width: parent.width
                            topPadding: Kit.spacingLine
                            horizontalAlignment: Text.AlignHCenter
                            text: sheet.model.proposedTotalText
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: font.pointSize * 0.6
                            color: Theme.textPrimary
                            font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 40, Font.Bold, true), -1.1)
                        }

                        Text {
                            objectName: "budgetDraftBasis"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: sheet.model.basisLine
                            textFormat: Text.PlainText
                            color: sheet.captionColor
                            font: Theme.textFontSized(Theme.Body, 12.5, Font.Medium)
                        }
                    }

                    Row {
                        anchors.right: parent.right
                        anchors.top: parent.top
                        spacing: Kit.spacingList

                        PanelIconButton {
                            id: moreButton

                            objectName: "budgetDraftMoreActions"
                            symbol: "ellipsis"
                            label: sheet.model.moreActionsLabel
                            enabled: sheet.model.canEdit && !sheet.model.isApplying
                            onClicked: actionsMenu.visible = !actionsMenu.visible
                        }

                        PanelIconButton {
                            objectName: "budgetDraftClose"
                            symbol: "x"
                            label: sheet.model.closeLabel
                            onClicked: sheet.model.close()
                        }
                    }

                    Rectangle {
                        id: actionsMenu

                        objectName: "budgetDraftActionsMenu"
                        visible: false
                        z: 1
                        anchors.right: parent.right
                        y: moreButton.height + 4
                        width: dismissLabel.implicitWidth + 32
                        height: 34
                        radius: _metrics.menuRadius
                        color: Theme.cardFill
                        border.width: 1
                        border.color: Theme.hairline

                        Text {
                            id: dismissLabel

                            anchors.centerIn: parent
                            text: sheet.model.dismissTitle
                            textFormat: Text.PlainText
                            color: Theme.danger
                            font: Theme.textFontSized(Theme.Body, 13, Font.Medium)
                        }

                        TapHandler {
                            onTapped: {
                                actionsMenu.visible = false;
                                sheet.model.dismiss();
                            }
                        }
                    }
                }

                Text {
                    objectName: "budgetDraftCount"
                    topPadding: 6 + 12
                    bottomPadding: _metrics.countPaddingV
                    text: sheet.model.countText.toUpperCase()
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.tracked(Theme.textFontSized(Theme.Footnote, 12, Font.DemiBold), 0.8)
                }

                Repeater {
                    model: sheet.model.lines

                    BudgetDraftLineRow {
                        id: lineRow

                        required property int index

                        width: draftColumn.width
                        canEdit: sheet.model.canEdit
                        onToggled: (on) => sheet.model.setLineIncluded(lineRow.index, on)
                    }
                }

                Text {
                    width: draftColumn.width
                    topPadding: _metrics.blockTopPadding
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: sheet.model.keptLinesNote
                    textFormat: Text.PlainText
                    color: sheet.captionColor
                    font: Theme.textFontSized(Theme.Body, 12, Font.Medium)
                }
            }
        }

        Rectangle {
            id: bottomBar

            anchors.bottom: parent.bottom
            width: parent.width
            height: buttons.implicitHeight + 24
            color: sheet.color

            Rectangle {
                width: parent.width
                height: 1
                color: Theme.hairline
            }

            Column {
                id: buttons

                x: 18
                y: 12
                width: parent.width - 36
                spacing: Kit.spacingInline

                FilledButton {
                    objectName: "budgetDraftApply"
                    width: buttons.width
                    label: sheet.model.applyTitle
                    busy: sheet.model.isApplying
                    enabled: sheet.model.canEdit && !sheet.model.isApplying
                    opacity: sheet.model.isApplying ? 0.7 : sheet.model.canEdit ? 1 : Kit.disabledOpacity
                    onClicked: sheet.model.apply()
                }

                Controls.AbstractButton {
                    id: cancelButton

                    objectName: "budgetDraftCancel"
                    width: buttons.width
                    enabled: !sheet.model.isApplying
                    topPadding: _metrics.buttonPaddingV
                    bottomPadding: _metrics.buttonPaddingV
                    Accessible.name: sheet.model.cancelTitle
                    onClicked: sheet.model.close()

                    background: Rectangle {
                        radius: _metrics.buttonRadius
                        color: Theme.surface
                        border.width: 1
                        border.color: Theme.hairline
                    }

                    contentItem: Text {
                        horizontalAlignment: Text.AlignHCenter
                        text: sheet.model.cancelTitle
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.textFontSized(Theme.Body, 15, Font.DemiBold)
                    }
                }
            }
        }
    }

    // The alert of a failed apply, dismissal or line change.
    Rectangle {
        objectName: "budgetDraftError"
        visible: sheet.model.hasError
        anchors.fill: parent
        color: Qt.alpha("black", 0.25)

        TapHandler {}

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 300)
            height: alertColumn.implicitHeight + 40
            radius: _metrics.alertRadius
            color: Theme.cardFill
            border.width: 1
            border.color: Theme.hairline
            Accessible.role: Accessible.AlertMessage
            Accessible.name: sheet.model.errorAccessibilityLabel

            Column {
                id: alertColumn

                x: 20
                y: 20
                width: parent.width - 40
                spacing: _metrics.messageSpacing

                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: sheet.model.errorTitle
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFontSized(Theme.Body, 15, Font.Bold)
                }

                Text {
                    objectName: "budgetDraftErrorMessage"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: sheet.model.errorMessage
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.textFontSized(Theme.Body, 13, Font.Normal)
                }

                FilledButton {
                    objectName: "budgetDraftErrorOk"
                    width: parent.width
                    label: sheet.model.errorAcceptTitle
                    onClicked: sheet.model.clearError()
                }
            }
        }
    }

    component FilledButton: Controls.AbstractButton {
        id: filled

        property string label
        property bool busy: false
        readonly property real paddingV: 14
        readonly property real cornerRadius: 14

        topPadding: filled.paddingV
        bottomPadding: filled.paddingV
        Accessible.name: label

        background: Rectangle {
            radius: filled.cornerRadius
            color: Theme.accent
        }

        // The label row is the button's own child: ids inside the deferred content item are
        // not allowed, and the row's size drives the content item's.
        contentItem: Item {
            implicitWidth: filledRow.implicitWidth
            implicitHeight: filledRow.implicitHeight
        }

        Row {
            id: filledRow

            anchors.centerIn: parent
            spacing: Kit.spacingInline

            KitSpinner {
                visible: filled.busy
                tint: Theme.onAccent
                anchors.verticalCenter: parent.verticalCenter
            }

            Text {
                text: filled.label
                textFormat: Text.PlainText
                color: Theme.onAccent
                font: Theme.textFontSized(Theme.Body, 15, Font.Bold)
            }
        }
    }
}
