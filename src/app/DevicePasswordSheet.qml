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
        color: Theme.surface
        border.width: 1
        border.color: Theme.hairline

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
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Headline)
            }

            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Enter the login password of %1.").arg(sheet.userName)
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }

            Rectangle {
                width: parent.width
                height: 36
                radius: 8
                color: "transparent"
                border.width: field.activeFocus ? 2 : 1
                border.color: field.activeFocus ? Theme.accent : Theme.hairline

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
                    color: Theme.textPrimary
                    selectionColor: Theme.accent
                    font: Theme.textFont(Theme.Subheadline)
                    Accessible.name: qsTr("Password")
                    Keys.onReturnPressed: sheet.submit()
                    Keys.onEnterPressed: sheet.submit()
                    Keys.onEscapePressed: sheet.cancel()

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: field.text.length === 0
                        text: qsTr("Password")
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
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
                    border.color: Theme.hairline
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
                        color: Theme.textPrimary
                        font: Theme.textFont(Theme.Subheadline)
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
                        color: Theme.onAccent
                        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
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
