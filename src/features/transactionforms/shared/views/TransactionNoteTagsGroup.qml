pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Fenlark.Ui

// The collapsible card at the foot of the transaction forms: the header "Add note and tags",
// and while expanded a one-line note field and one chip per chosen tag followed by "+ Add tag".
// It keeps no state: the host gives the expansion, the note and the chips ({id, name, color})
// and hears of every change. Every chip asks the host for its tag picker.
FocusScope {
    id: group

    required property bool isExpanded
    required property string note
    required property var chips
    property bool disabled: false

    signal toggleRequested()
    signal noteEdited(string text)
    // Return in the note field: the host ends text editing.
    signal noteSubmitted()
    signal noteFocused()
    signal tagPickerRequested()

    implicitHeight: stack.implicitHeight

    QtObject {
        id: _metrics

        readonly property real radius: Kit.formCardRadius
        readonly property real insetH: 16
        readonly property real rowMinHeight: 46
        readonly property real glyphSpacing: 10
        readonly property real glyphWidth: 18
        readonly property real tagsPaddingV: 12
        readonly property real chipPaddingH: 11
        readonly property real chipPaddingV: 5
        readonly property real chipDotSize: 7
        readonly property real chipSpacing: 6
        readonly property real addChipRimOpacity: 0.42
        readonly property int expandDuration: TransactionFormMetrics.expandDuration
    }

    Rectangle {
        anchors.fill: parent
        radius: _metrics.radius
        color: Theme.brand.card
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    Column {
        id: stack

        x: _metrics.insetH
        width: parent.width - 2 * _metrics.insetH

        Item {
            objectName: "noteTagsHeader"
            width: parent.width
            height: Math.max(_metrics.rowMinHeight, headerTitle.implicitHeight)
            Accessible.role: Accessible.Button
            Accessible.name: headerTitle.text
            Accessible.onPressAction: {
                if (!group.disabled)
                    group.toggleRequested();
            }

            Text {
                id: headerTitle

                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Add note and tags")
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.textFontSized(Theme.Body, 13.5, Font.DemiBold)
            }

            LucideIcon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
                size: 12
                color: Theme.editFieldLabel
                rotation: group.isExpanded ? 180 : 0

                Behavior on rotation {
                    NumberAnimation { duration: _metrics.expandDuration; easing.type: Easing.OutCubic }
                }
            }

            TapHandler {
                enabled: !group.disabled
                onTapped: group.toggleRequested()
            }
        }

        Column {
            id: details

            objectName: "noteTagsDetails"
            width: parent.width
            visible: group.isExpanded

            PanelHairline { width: parent.width }

            Row {
                width: parent.width
                height: _metrics.rowMinHeight
                spacing: _metrics.glyphSpacing

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: _metrics.glyphWidth
                    name: "align-left"
                    size: 14
                    color: Theme.accent
                }

                Item {
                    width: parent.width - _metrics.glyphWidth - _metrics.glyphSpacing
                    height: parent.height

                    Text {
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        visible: noteInput.length === 0
                        text: qsTr("Add a note")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.editFieldLabel
                        font: noteInput.font
                    }

                    TextInput {
                        id: noteInput

                        objectName: "noteTagsNote"
                        anchors.fill: parent
                        verticalAlignment: TextInput.AlignVCenter
                        enabled: !group.disabled
                        clip: true
                        selectByMouse: true
                        text: group.note
                        color: Theme.textPrimary
                        selectionColor: Qt.alpha(Theme.accent, 0.3)
                        selectedTextColor: Theme.textPrimary
                        font: Theme.textFontSized(Theme.Body, 13.5, Font.Medium)
                        Accessible.name: qsTr("Note")
                        onTextEdited: group.noteEdited(noteInput.text)
                        onAccepted: group.noteSubmitted()
                        onActiveFocusChanged: {
                            if (activeFocus)
                                group.noteFocused();
                        }
                    }
                }
            }

            PanelHairline { width: parent.width }

            Row {
                width: parent.width
                topPadding: _metrics.tagsPaddingV
                bottomPadding: _metrics.tagsPaddingV
                spacing: _metrics.glyphSpacing

                Text {
                    width: _metrics.glyphWidth
                    height: Math.max(implicitHeight, addChip.height)
                    verticalAlignment: Text.AlignVCenter
                    text: "#"
                    textFormat: Text.PlainText
                    color: Theme.accentText
                    font: Theme.displayFontSized(Theme.Title2, 15, Font.Bold)
                }

                EditChipFlowLayout {
                    objectName: "noteTagsChips"
                    width: parent.width - _metrics.glyphWidth - _metrics.glyphSpacing
                    spacing: Kit.editChipFlowSpacing

                    Repeater {
                        model: group.chips

                        Item {
                            id: chip

                            required property var modelData

                            objectName: "noteTagsChip-" + chip.modelData.id
                            implicitWidth: chipRow.implicitWidth + 2 * _metrics.chipPaddingH
                            implicitHeight: chipRow.implicitHeight + 2 * _metrics.chipPaddingV
                            opacity: group.disabled ? Kit.disabledOpacity : 1
                            Accessible.role: Accessible.Button
                            Accessible.name: chip.modelData.name
                            Accessible.onPressAction: {
                                if (!group.disabled)
                                    group.tagPickerRequested();
                            }

                            Rectangle {
                                anchors.fill: parent
                                radius: height / 2
                                color: Theme.desktop.subtleFill
                                border.width: Kit.hairlineWidth
                                border.color: Theme.hairline
                            }

                            Row {
                                id: chipRow

                                anchors.centerIn: parent
                                spacing: _metrics.chipSpacing

                                Rectangle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: _metrics.chipDotSize
                                    height: _metrics.chipDotSize
                                    radius: _metrics.chipDotSize / 2
                                    color: chip.modelData.color !== "" ? chip.modelData.color : Theme.accent
                                }

                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: chip.modelData.name
                                    textFormat: Text.PlainText
                                    maximumLineCount: 1
                                    color: Theme.textPrimary
                                    font: Theme.textFontSized(Theme.Body, 12, Font.DemiBold)
                                }
                            }

                            TapHandler {
                                enabled: !group.disabled
                                onTapped: group.tagPickerRequested()
                            }
                        }
                    }

                    Item {
                        id: addChip

                        objectName: "noteTagsAddTag"
                        implicitWidth: addLabel.implicitWidth + 2 * _metrics.chipPaddingH
                        implicitHeight: addLabel.implicitHeight + 2 * _metrics.chipPaddingV
                        opacity: group.disabled ? Kit.disabledOpacity : 1
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Add tag")
                        Accessible.onPressAction: {
                            if (!group.disabled)
                                group.tagPickerRequested();
                        }

                        Shape {
                            anchors.fill: parent
                            // Smooth ends for the thin dashed rim.
                            layer.enabled: true
                            layer.samples: 4

                            ShapePath {
                                strokeColor: Qt.alpha(Theme.accent, _metrics.addChipRimOpacity)
                                strokeWidth: Kit.hairlineWidth
                                strokeStyle: ShapePath.DashLine
                                dashPattern: [4, 3]
                                capStyle: ShapePath.FlatCap
                                joinStyle: ShapePath.MiterJoin
                                fillColor: "transparent"
                                startX: addChip.height / 2
                                startY: 0.5

                                PathLine { x: addChip.width - addChip.height / 2; y: 0.5 }
                                PathArc {
                                    x: addChip.width - addChip.height / 2
                                    y: addChip.height - 0.5
                                    radiusX: addChip.height / 2 - 0.5
                                    radiusY: addChip.height / 2 - 0.5
                                }
                                PathLine { x: addChip.height / 2; y: addChip.height - 0.5 }
                                PathArc {
                                    x: addChip.height / 2
                                    y: 0.5
                                    radiusX: addChip.height / 2 - 0.5
                                    radiusY: addChip.height / 2 - 0.5
                                }
                            }
                        }

                        Text {
                            id: addLabel

                            anchors.centerIn: parent
                            text: qsTr("+ Add tag")
                            textFormat: Text.PlainText
                            color: Theme.accentText
                            font: Theme.textFontSized(Theme.Body, 12, Font.DemiBold)
                        }

                        TapHandler {
                            enabled: !group.disabled
                            onTapped: group.tagPickerRequested()
                        }
                    }
                }
            }
        }
    }
}
