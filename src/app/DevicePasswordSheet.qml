pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The password prompt of the device-owner check: the reason, the account, a hidden field and
// Cancel or OK. The typed text is handed over and cleared at once; it is never kept here.
Rectangle {
    id: sheet

    property string reason: ""
    property string userName: ""
    property bool verifying: false

    signal submitted(string password)
    signal cancelled()

    function submit(): void {
        if (sheet.verifying)
            return;
        const password = field.text;
        field.clear();
        sheet.submitted(password);
    }

    function cancel(): void {
        if (sheet.verifying)
            return;
        field.clear();
        sheet.cancelled();
    }

    QtObject {
        id: _private

        readonly property color surface: Theme.dark ? "#131c29" : "#ffffff"
        readonly property color hairline: Theme.dark ? Qt.rgba(0x94 / 255, 0xa3 / 255, 0xb8 / 255, 0.18)
                                                     : Qt.rgba(0x0f / 255, 0x17 / 255, 0x2a / 255, 0.12)
        readonly property color onAccent: Theme.dark ? "#07101d" : "#ffffff"
    }

    objectName: "device-password-sheet"
    color: Qt.rgba(0, 0, 0, 0.35)
    onVisibleChanged: if (visible) field.forceActiveFocus()

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        anchors.centerIn: parent
        width: 360
        height: content.implicitHeight + 2 * 24
        radius: 14
        color: _private.surface
        border.width: 1
        border.color: _private.hairline

        Column {
            id: content

            anchors.fill: parent
            anchors.margins: 24
            spacing: 14

            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: sheet.reason
                textFormat: Text.PlainText
                color: Theme.primaryText
                font.family: "Manrope"
                font.weight: Font.DemiBold
                font.pointSize: 17 * 0.82
            }

            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Enter the login password of %1.").arg(sheet.userName)
                textFormat: Text.PlainText
                color: Theme.secondaryText
                font.family: "Manrope"
                font.pointSize: 13 * 0.82
            }

            Rectangle {
                width: parent.width
                height: 36
                radius: 8
                color: "transparent"
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.accent : _private.hairline

                TextInput {
                    id: field

                    objectName: "device-password-field"
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    verticalAlignment: TextInput.AlignVCenter
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    enabled: !sheet.verifying
                    color: Theme.primaryText
                    selectionColor: Theme.accent
                    font.family: "Manrope"
                    font.pointSize: 15 * 0.82
                    Accessible.name: qsTr("Password")
                    Keys.onReturnPressed: sheet.submit()
                    Keys.onEnterPressed: sheet.submit()
                    Keys.onEscapePressed: sheet.cancel()

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: field.text.length === 0
                        text: qsTr("Password")
                        textFormat: Text.PlainText
                        color: Theme.secondaryText
                        font: field.font
                    }
                }
            }

            Row {
                anchors.right: parent.right
                spacing: 10

                Rectangle {
                    objectName: "device-password-cancel"
                    width: cancelText.implicitWidth + 32
                    height: 32
                    radius: 8
                    color: "transparent"
                    border.width: 1
                    border.color: _private.hairline
                    enabled: !sheet.verifying
                    opacity: enabled ? 1 : 0.6
                    Accessible.role: Accessible.Button
                    Accessible.name: cancelText.text
                    Accessible.onPressAction: sheet.cancel()

                    Text {
                        id: cancelText

                        anchors.centerIn: parent
                        text: qsTr("Cancel")
                        textFormat: Text.PlainText
                        color: Theme.primaryText
                        font.family: "Manrope"
                        font.pointSize: 15 * 0.82
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: sheet.cancel()
                    }
                }

                Rectangle {
                    objectName: "device-password-ok"
                    width: okText.implicitWidth + 32
                    height: 32
                    radius: 8
                    color: Theme.accent
                    enabled: !sheet.verifying
                    opacity: enabled ? 1 : 0.6
                    Accessible.role: Accessible.Button
                    Accessible.name: okText.text
                    Accessible.onPressAction: sheet.submit()

                    Text {
                        id: okText

                        anchors.centerIn: parent
                        text: qsTr("OK")
                        textFormat: Text.PlainText
                        color: _private.onAccent
                        font.family: "Manrope"
                        font.weight: Font.DemiBold
                        font.pointSize: 15 * 0.82
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: sheet.submit()
                    }
                }
            }
        }
    }
}
