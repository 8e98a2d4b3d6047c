pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The desktop search box in five styles (toolbar, panel, field, menu, pill): a magnifier, the
// text, the capsule style's clear button and an optional trailing accessory (its children).
// Escape empties a search that is being edited and holds text, and goes no further; with the
// text empty, Escape goes on to the window (side panels, dropdown menus). The text is the
// caller's: bind `text` and store it back from `onTextChanged`.
Item {
    id: root

    property alias text: input.text
    // Placeholder and accessibility label.
    property string prompt
    property int style: WebSearchFieldStyle.Toolbar
    property bool autoFocus: false
    default property alias trailing: accessory.data

    signal submit()

    readonly property bool isFocused: input.activeFocus
    readonly property webSearchFieldLook look: WebSearchFieldStyle.look(style, isFocused, accessory.children.length > 0,
                                                                             input.text !== "", Theme.dark)

    function focusField(): void {
        input.forceActiveFocus();
    }

    implicitWidth: 280
    implicitHeight: look.height

    // Focus is asked for a turn after the field appears, once it is in its window.
    Timer {
        interval: 0
        running: root.autoFocus
        onTriggered: input.forceActiveFocus()
    }

    SearchEscapeView {
        anchors.fill: parent
        text: input.text
        presenter: DropdownPresenter
        onClearRequested: input.clear()
    }

    Rectangle {
        anchors.fill: parent
        radius: root.look.cornerRadius
        color: root.look.fill
    }

    // A tap anywhere in the box, padding and icon included, focuses the text.
    TapHandler {
        onTapped: input.forceActiveFocus()
    }

    Row {
        id: line

        anchors.fill: parent
        anchors.leftMargin: root.look.leadingPadding
        anchors.rightMargin: root.look.trailingPadding
        spacing: 8

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "search"
            size: root.look.iconSize
            color: root.look.iconColor
            Accessible.ignored: true
        }

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: line.width - root.look.iconSize - 8 - (clear.visible ? clear.width + 8 : 0)
                   - (accessory.children.length > 0 ? accessory.width + 8 : 0)
            height: root.look.height

            Text {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: input.text === ""
                text: root.prompt
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: root.look.promptColor
                font: input.font
            }

            TextInput {
                id: input

                objectName: "searchInput"
                anchors.fill: parent
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                selectByMouse: true
                inputMethodHints: Qt.ImhNoPredictiveText
                color: root.look.textColor
                selectionColor: DesktopControls.withOpacity(Theme.accent, 0.3)
                selectedTextColor: root.look.textColor
                font: Theme.manrope(root.look.textSize, Font.Normal)
                Accessible.name: root.prompt
                onAccepted: root.submit()
            }
        }

        // The capsule style's clear button.
        Item {
            id: clear

            readonly property bool hovered: clearHover.hovered

            objectName: "clearSearch"
            visible: root.look.hasClearButton
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Clear search")
            Accessible.onPressAction: input.clear()

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: clear.hovered ? Theme.search.clearHover : "transparent"
            }

            LucideIcon {
                anchors.centerIn: parent
                name: "x"
                size: 14
                color: Theme.search.mutedInk
            }

            HoverHandler {
                id: clearHover
            }

            TapHandler {
                onTapped: input.clear()
            }
        }

        Row {
            id: accessory

            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.look.cornerRadius
        color: "transparent"
        border.width: root.look.borderWidth
        border.color: root.look.borderColor
    }

    // The focus ring: a band of ringWidth just outside the box.
    Rectangle {
        visible: root.look.ringVisible
        anchors.fill: parent
        anchors.margins: -root.look.ringWidth
        radius: root.look.cornerRadius + root.look.ringWidth
        color: "transparent"
        border.width: root.look.ringWidth
        border.color: root.look.ringColor
    }
}
