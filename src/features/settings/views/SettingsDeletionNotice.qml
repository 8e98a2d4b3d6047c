pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The banner over the settings page while the account is scheduled for deletion: how long is
// left, and the way to cancel.
Item {
    id: root

    // The page's sentence, its count in bold.
    property string message
    property bool isBusy: false

    signal cancel()

    objectName: "settings-deletion-notice"
    implicitHeight: row.implicitHeight + SettingsMetrics.bannerBottomPadding
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Account scheduled for deletion")

    RowLayout {
        id: row

        width: parent.width
        spacing: SettingsMetrics.bannerSpacing

        RowLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: SettingsMetrics.bannerSpacing

            SettingsRowIcon {
                Layout.alignment: Qt.AlignTop
                icon: "alert-triangle"
                tone: SettingsTone.Negative
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: SettingsMetrics.bannerTextSpacing

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Account scheduled for deletion")
                    textFormat: Text.PlainText
                    font: Theme.manrope(SettingsMetrics.bannerTitleSize, Font.DemiBold)
                    color: Theme.textPrimary
                }

                // Our own sentence with the count in bold: no outside text in it.
                Text {
                    objectName: "settings-deletion-message"
                    Layout.fillWidth: true
                    text: root.message
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    lineHeight: 1.2
                    font: Theme.manrope(SettingsMetrics.bannerMessageSize, Font.Normal)
                    color: Theme.desktop.muted
                }
            }
        }

        WebButton {
            objectName: "settings-deletion-notice-cancel"
            title: qsTr("Cancel deletion")
            variant: WebButtonStyle.Outline
            size: WebButtonStyle.Sm
            isBusy: root.isBusy
            onAction: root.cancel()
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Kit.hairlineWidth
        color: Theme.hairline
    }
}
