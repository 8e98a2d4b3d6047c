pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell

// The searchable list a form picks an account's institution from, embedded in the form: the
// presets with their badges, a row that takes a typed name no preset matches, and "Other
// institution". The form's model owns the chooser and keeps its issuer; the form stores what
// issuerChosen gives. `selected` follows a preset or a typed name, not "Other institution"
// (which empties the issuer).
Item {
    id: root

    required property InstitutionLogoCatalog catalog
    required property InstitutionChooserModel chooser
    // The kind of account being edited, for the badges' fallback symbols.
    property int accountType: AccountKind.Other
    property bool disabled: false

    signal issuerChosen(string issuer)
    signal selected()

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    QtObject {
        id: _private

        readonly property real searchPadding: 12
        readonly property real rowPadding: 16
        readonly property real rowSpacing: 12
        readonly property real rowHeight: 44
        readonly property real leadingWidth: 24
        readonly property real maxListHeight: 224
    }

    Column {
        id: column

        width: root.width

        Item {
            width: parent.width
            implicitHeight: search.implicitHeight + 2 * _private.searchPadding

            WebSearchField {
                id: search

                objectName: "institution-search"
                anchors.fill: parent
                anchors.margins: _private.searchPadding
                prompt: qsTr("Search banks")
                style: WebSearchFieldStyle.Field
                enabled: !root.disabled
                text: root.chooser.searchTerm
                onTextChanged: root.chooser.searchTerm = text
            }
        }

        ListView {
            id: list

            objectName: "institution-presets"
            width: parent.width
            height: Math.min(contentHeight, _private.maxListHeight)
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.chooser

            delegate: Item {
                id: presetRow

                required property int index
                required property string presetId
                required property string name
                required property bool selected

                objectName: "institution-row-" + presetId
                width: ListView.view.width
                height: _private.rowHeight

                Rectangle {
                    anchors.fill: parent
                    color: presetTap.hovered && !root.disabled ? Theme.hoverFill : "transparent"
                }

                Row {
                    anchors.left: parent.left
                    anchors.leftMargin: _private.rowPadding
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: _private.rowSpacing

                    InstitutionIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        catalog: root.catalog
                        institution: presetRow.name
                        accountType: root.accountType
                        style: InstitutionIconModel.Picker
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: presetRow.name
                        textFormat: Text.PlainText
                        font: Theme.textFont(Theme.Subheadline, presetRow.selected ? Font.DemiBold : Font.Normal)
                        color: presetRow.selected ? Theme.accent : Theme.textPrimary
                    }
                }

                LucideIcon {
                    anchors.right: parent.right
                    anchors.rightMargin: _private.rowPadding
                    anchors.verticalCenter: parent.verticalCenter
                    visible: presetRow.selected
                    name: "check"
                    size: 12
                    stroke: LucideIconImage.Heavy
                    color: Theme.accent
                }

                HoverHandler {
                    id: presetTap
                }

                TapHandler {
                    enabled: !root.disabled
                    onTapped: {
                        root.issuerChosen(root.chooser.choosePreset(presetRow.index));
                        root.selected();
                    }
                }

                Accessible.role: Accessible.Button
                Accessible.name: presetRow.name
            }
        }

        // When no preset matches: the typed name itself. When it shows, the list above is empty.
        Item {
            objectName: "institution-typed-name"
            width: parent.width
            height: root.chooser.showsTypedName ? _private.rowHeight : 0
            visible: root.chooser.showsTypedName

            Row {
                anchors.left: parent.left
                anchors.leftMargin: _private.rowPadding
                anchors.right: parent.right
                anchors.rightMargin: _private.rowPadding
                anchors.verticalCenter: parent.verticalCenter
                spacing: _private.rowSpacing

                Item {
                    width: _private.leadingWidth
                    height: _private.leadingWidth

                    LucideIcon {
                        anchors.centerIn: parent
                        name: "circle-plus"
                        size: 16
                        stroke: LucideIconImage.Heavy
                        color: Theme.accent
                    }
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - _private.leadingWidth - _private.rowSpacing
                    text: root.chooser.typedNameText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.textFont(Theme.Subheadline, Font.Medium)
                    color: Theme.textPrimary
                }
            }

            TapHandler {
                enabled: !root.disabled && root.chooser.showsTypedName
                onTapped: {
                    root.issuerChosen(root.chooser.chooseTypedName());
                    root.selected();
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.hairline
        }

        Item {
            objectName: "institution-other"
            width: parent.width
            height: _private.rowHeight

            Rectangle {
                anchors.fill: parent
                color: otherHover.hovered && !root.disabled ? Theme.hoverFill : "transparent"
            }

            Row {
                anchors.left: parent.left
                anchors.leftMargin: _private.rowPadding
                anchors.verticalCenter: parent.verticalCenter
                spacing: _private.rowSpacing

                Item {
                    width: _private.leadingWidth
                    height: _private.leadingWidth

                    LucideIcon {
                        anchors.centerIn: parent
                        name: "landmark"
                        size: 16
                        stroke: LucideIconImage.Heavy
                        color: Theme.textSecondary
                    }
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Other institution")
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Subheadline)
                    color: Theme.textPrimary
                }
            }

            HoverHandler {
                id: otherHover
            }

            TapHandler {
                enabled: !root.disabled
                onTapped: root.issuerChosen(root.chooser.chooseOther())
            }

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Other institution")
        }
    }
}
