pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Recurring
import Fenlark.LedgerKit.Recurring

// The page's edit panel of one series: the header with the name to edit in place, a scrolling
// body (the series' pattern, its expected amount and day, its linked transactions), the lifecycle
// buttons under it and the footer. Return saves while saving is possible; the side panel closes
// it on Escape, its close button, Cancel and each success.
FocusScope {
    id: root

    required property RecurringEditPanelModel model
    required property EscapeStack escapeStack
    // The assistant's ask-about button, made with `model` set to this panel's model; nothing is
    // drawn while it is null.
    property Component askAboutButton: null

    // The panel asks its side panel to close.
    signal closeRequested()

    objectName: "recurring-edit-panel"
    focus: true
    Keys.onReturnPressed: footer.activate()
    Keys.onEnterPressed: footer.activate()

    Connections {
        target: root.model

        function onCloseRequested(): void {
            root.closeRequested();
        }
    }

    Component {
        id: nameComponent

        Item {
            id: nameBox

            readonly property bool isLit: nameHover.hovered || nameField.activeFocus

            implicitHeight: nameRow.implicitHeight + 2 * RecurringPanelMetrics.nameInsetV

            // The wash lines up with the header's content edge, past the title column's inset.
            Rectangle {
                id: wash

                x: -RecurringPanelMetrics.headerTitleInset
                width: nameBox.width + RecurringPanelMetrics.headerTitleInset
                height: nameBox.height
                radius: RecurringPanelMetrics.nameRadius
                color: nameBox.isLit ? Theme.accentSoft : "transparent"

                HoverHandler {
                    id: nameHover
                }

                TapHandler {
                    onTapped: nameField.forceActiveFocus()
                }
            }

            RowLayout {
                id: nameRow

                x: wash.x + RecurringPanelMetrics.nameInsetH
                y: RecurringPanelMetrics.nameInsetV
                width: wash.width - 2 * RecurringPanelMetrics.nameInsetH
                spacing: RecurringPanelMetrics.nameSpacing

                TextInput {
                    id: nameField

                    objectName: "recurring-edit-name"
                    Layout.fillWidth: true
                    readOnly: !root.model.canEdit
                    text: root.model.name
                    clip: true
                    selectByMouse: true
                    color: Theme.textPrimary
                    selectionColor: Theme.accentSoft
                    selectedTextColor: Theme.textPrimary
                    font: Theme.manrope(RecurringPanelMetrics.nameTextSize, Font.DemiBold)
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Recurring name")
                    onTextEdited: root.model.name = nameField.text

                    Text {
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        visible: nameField.text.length === 0
                        text: qsTr("Recurring name")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.desktop.textMuted
                        font: nameField.font
                    }
                }

                LucideIcon {
                    Layout.alignment: Qt.AlignVCenter
                    name: "pencil"
                    size: RecurringPanelMetrics.namePencilSize
                    color: Theme.textSecondary
                    opacity: nameBox.isLit ? 1 : RecurringPanelMetrics.namePencilIdleOpacity
                    Accessible.ignored: true
                }
            }
        }
    }

    Component {
        id: askAboutComponent

        ComponentSlot {
            component: root.askAboutButton
            onItemChanged: {
                if (item)
                    item.model = root.model;
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RecurringPanelHeader {
            Layout.fillWidth: true
            enabled: !root.model.isSaving
            title: nameComponent
            extras: root.askAboutButton !== null ? askAboutComponent : null
            onCloseRequested: root.closeRequested()
        }

        Flickable {
            id: scroller

            objectName: "recurring-edit-scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: sections.implicitHeight + 2 * RecurringPanelMetrics.contentInset
            boundsBehavior: Flickable.StopAtBounds
            Controls.ScrollBar.vertical: Controls.ScrollBar {}

            Column {
                id: sections

                x: RecurringPanelMetrics.contentInset
                y: RecurringPanelMetrics.contentInset
                width: scroller.width - 2 * RecurringPanelMetrics.contentInset
                spacing: Kit.sectionSpacing

                Column {
                    width: parent.width
                    spacing: RecurringPanelMetrics.sectionContentSpacing

                    RecurringPanelSectionLabel {
                        text: qsTr("Recurring pattern")
                    }

                    RecurringPanelCard {
                        width: parent.width
                        // A read-only member reads the pattern without changing it.
                        enabled: root.model.canEdit

                        RecurringPatternTrigger {
                            objectName: "recurring-kind-trigger"
                            width: parent.width
                            lucide: root.model.kindIcon
                            label: qsTr("Type")
                            value: root.model.kindLabel
                            isExpanded: root.model.expanded === RecurringEditPanelModel.Kind
                            onClicked: root.model.toggle(RecurringEditPanelModel.Kind)
                        }

                        RecurringChoiceGrid {
                            objectName: "recurring-kind-options"
                            width: parent.width
                            options: root.model.kindOptions
                            shown: root.model.expanded === RecurringEditPanelModel.Kind
                            onChosen: value => root.model.choose(RecurringEditPanelModel.Kind, value)
                        }

                        PanelHairline {
                            width: parent.width
                        }

                        RecurringPatternTrigger {
                            objectName: "recurring-cadence-trigger"
                            width: parent.width
                            lucide: "repeat-2"
                            label: qsTr("Repeats")
                            value: root.model.cadenceLabel
                            isExpanded: root.model.expanded === RecurringEditPanelModel.Cadence
                            onClicked: root.model.toggle(RecurringEditPanelModel.Cadence)
                        }

                        RecurringChoiceGrid {
                            objectName: "recurring-cadence-options"
                            width: parent.width
                            options: root.model.cadenceOptions
                            shown: root.model.expanded === RecurringEditPanelModel.Cadence
                            onChosen: value => root.model.choose(RecurringEditPanelModel.Cadence, value)
                        }
                    }
                }

                Column {
                    width: parent.width
                    spacing: RecurringPanelMetrics.sectionContentSpacing

                    RecurringPanelSectionLabel {
                        text: qsTr("Expected occurrence")
                    }

                    RecurringPanelCard {
                        width: parent.width
                        enabled: root.model.canEdit

                        Row {
                            id: occurrence

                            readonly property real share: root.model.showsDayEditor
                                                          ? (width - Kit.hairlineWidth) / 2 : width

                            width: parent.width
                            height: Math.max(amountEditor.implicitHeight, dayEditor.visible ? dayEditor.implicitHeight : 0)

                            RecurringInlineNumberEditor {
                                id: amountEditor

                                objectName: "recurring-amount-editor"
                                width: occurrence.share
                                label: qsTr("Expected amount")
                                value: root.model.amountText
                                displayText: root.model.amountDisplayText
                                escapeStack: root.escapeStack
                                onEdited: text => root.model.amountText = text
                                onCommitted: root.model.commitAmount()
                                onCancelled: before => root.model.amountText = before
                            }

                            Rectangle {
                                visible: root.model.showsDayEditor
                                width: Kit.hairlineWidth
                                height: occurrence.height
                                color: Theme.hairline
                            }

                            RecurringInlineNumberEditor {
                                id: dayEditor

                                objectName: "recurring-day-editor"
                                visible: root.model.showsDayEditor
                                width: occurrence.share
                                label: qsTr("Day of month")
                                value: root.model.dayText
                                displayText: root.model.dayDisplayText
                                escapeStack: root.escapeStack
                                onEdited: text => root.model.dayText = text
                                onCancelled: before => root.model.dayText = before
                            }
                        }
                    }
                }

                Column {
                    width: parent.width
                    spacing: RecurringPanelMetrics.sectionContentSpacing

                    RowLayout {
                        width: parent.width
                        spacing: RecurringPanelMetrics.historyLabelSpacing

                        LucideIcon {
                            Layout.alignment: Qt.AlignVCenter
                            name: "history"
                            size: RecurringPanelMetrics.historyIconSize
                            color: Theme.accentText
                        }

                        RecurringPanelSectionLabel {
                            Layout.alignment: Qt.AlignVCenter
                            text: qsTr("Transaction history")
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        Text {
                            objectName: "recurring-history-count"
                            Layout.alignment: Qt.AlignVCenter
                            visible: root.model.historyState !== RecurringEditPanelModel.Loading
                            text: root.model.historyCountText
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.textFontSized(Theme.Body, RecurringPanelMetrics.historyCountSize / RecurringPanelMetrics.drawnScale,
                                                      Font.Normal, true)
                        }
                    }

                    Item {
                        objectName: "recurring-history-loading"
                        visible: root.model.historyState === RecurringEditPanelModel.Loading
                        width: parent.width
                        height: spinner.height + 2 * RecurringPanelMetrics.historySpinnerPadding

                        KitSpinner {
                            id: spinner

                            anchors.centerIn: parent
                        }
                    }

                    Item {
                        objectName: "recurring-history-empty"
                        visible: root.model.historyState === RecurringEditPanelModel.Empty
                        width: parent.width
                        height: emptyText.implicitHeight + 2 * RecurringPanelMetrics.emptyInset

                        DashedFrame {
                            anchors.fill: parent
                            cornerRadius: RecurringPanelMetrics.emptyRadius
                            dash: RecurringPanelMetrics.dash
                            dashGap: RecurringPanelMetrics.dashGap
                        }

                        Text {
                            id: emptyText

                            x: RecurringPanelMetrics.emptyInset
                            y: RecurringPanelMetrics.emptyInset
                            width: parent.width - 2 * RecurringPanelMetrics.emptyInset
                            text: qsTr("No transactions are linked yet. Open a transaction to associate its history with this recurring series.")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.textSecondary
                            font: Theme.manrope(Kit.emptyTextSize, Font.Normal)
                        }
                    }

                    RecurringPanelCard {
                        id: historyList

                        objectName: "recurring-history-list"
                        visible: root.model.historyState === RecurringEditPanelModel.Loaded
                        width: parent.width

                        Repeater {
                            model: root.model.history

                            Column {
                                id: entry

                                required property string title
                                required property string subtitle
                                required property string amountText
                                required property bool isPositive
                                required property string icon
                                required property bool hasDotColor
                                required property color dotColor
                                required property bool showsDivider

                                // Not the parent: rows that arrive while the panel goes are made
                                // before they have one.
                                width: historyList.width

                                PanelHairline {
                                    visible: entry.showsDivider
                                    width: parent.width
                                }

                                RecurringHistoryRow {
                                    objectName: "recurring-history-row"
                                    width: parent.width
                                    title: entry.title
                                    subtitle: entry.subtitle
                                    amountText: entry.amountText
                                    isPositive: entry.isPositive
                                    icon: entry.icon
                                    hasDotColor: entry.hasDotColor
                                    dotColor: entry.dotColor
                                }
                            }
                        }
                    }
                }
            }
        }

        Column {
            objectName: "recurring-lifecycle"
            visible: root.model.canEdit
            Layout.fillWidth: true
            Layout.leftMargin: RecurringPanelMetrics.contentInset
            Layout.rightMargin: RecurringPanelMetrics.contentInset
            Layout.topMargin: RecurringPanelMetrics.lifecycleInsetTop
            Layout.bottomMargin: RecurringPanelMetrics.contentInset
            spacing: RecurringPanelMetrics.lifecycleSpacing

            Text {
                width: parent.width
                text: qsTr("Pause or archive to stop forecasts and reminders. Past transactions stay available. This does not cancel payments with your provider.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.manrope(RecurringPanelMetrics.lifecycleTextSize, Font.Normal)
            }

            Row {
                spacing: RecurringPanelMetrics.lifecycleSpacing
                enabled: !root.model.isSaving

                Repeater {
                    model: root.model.lifecycleButtons

                    PageButton {
                        required property string lifecycle

                        objectName: "recurring-lifecycle-" + lifecycle
                        isOutlined: true
                        buttonHeight: RecurringPanelMetrics.outlineHeight
                        leftPadding: RecurringPanelMetrics.outlinePaddingH
                        textSize: RecurringPanelMetrics.outlineTextSize
                        onClicked: root.model.setLifecycle(lifecycle)
                    }
                }
            }
        }

        RecurringPanelFooter {
            id: footer

            Layout.fillWidth: true
            primaryTitle: qsTr("Save Changes")
            busyTitle: qsTr("Saving...")
            isBusy: root.model.isSaving
            isPrimaryDisabled: !root.model.canEdit
            onPrimary: root.model.save()
            onCancel: root.model.cancel()
        }
    }
}
