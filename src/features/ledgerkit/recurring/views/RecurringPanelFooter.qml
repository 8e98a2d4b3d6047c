pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// The bottom bar of a recurring side panel: a full-width primary button that shows a spinner (and
// the busy title, where one is given) while the panel works, over a full-width Cancel button, on
// the bar fill under a hairline. Busy disables both buttons; the caller's own condition disables
// the primary one and dims it. `activate` is the panel's Return.
Item {
    id: root

    required property string primaryTitle
    // The primary label while busy; empty keeps the primary title.
    property string busyTitle: ""
    property bool isBusy: false
    property bool isPrimaryDisabled: false

    signal primary()
    signal cancel()

    // Return: the primary action, once, while it is enabled.
    function activate(): void {
        if (primaryButton.enabled)
            root.primary();
    }

    objectName: "recurring-panel-footer"
    implicitHeight: column.implicitHeight + 2 * RecurringPanelMetrics.footerPaddingV

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(Theme.barBackground.r, Theme.barBackground.g, Theme.barBackground.b,
                       Theme.barBackground.a * RecurringPanelMetrics.footerFillOpacity)
    }

    Column {
        id: column

        x: RecurringPanelMetrics.footerPaddingH
        y: RecurringPanelMetrics.footerPaddingV
        width: root.width - 2 * RecurringPanelMetrics.footerPaddingH
        spacing: RecurringPanelMetrics.footerSpacing

        T.AbstractButton {
            id: primaryButton

            objectName: "recurring-panel-primary"
            width: parent.width
            height: RecurringPanelMetrics.primaryButtonHeight
            hoverEnabled: true
            enabled: !root.isPrimaryDisabled && !root.isBusy
            opacity: root.isPrimaryDisabled && !root.isBusy ? RecurringPanelMetrics.primaryDisabledOpacity : 1
            Accessible.role: Accessible.Button
            Accessible.name: primaryLabel.text
            onClicked: root.primary()

            background: Rectangle {
                radius: RecurringPanelMetrics.footerButtonRadius
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b,
                               Theme.accent.a * (primaryButton.hovered ? RecurringPanelMetrics.primaryHoverOpacity : 1))
            }

            Row {
                anchors.centerIn: parent
                spacing: RecurringPanelMetrics.primaryLabelSpacing

                KitSpinner {
                    objectName: "recurring-panel-primary-spinner"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.isBusy
                    tint: Theme.confirmLabelOnFill
                }

                Text {
                    id: primaryLabel

                    anchors.verticalCenter: parent.verticalCenter
                    text: root.isBusy && root.busyTitle !== "" ? root.busyTitle : root.primaryTitle
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.confirmLabelOnFill
                    font: Theme.manrope(RecurringPanelMetrics.footerTextSize, Font.DemiBold)
                }
            }
        }

        T.AbstractButton {
            id: cancelButton

            objectName: "recurring-panel-cancel"
            width: parent.width
            height: RecurringPanelMetrics.cancelButtonHeight
            hoverEnabled: true
            enabled: !root.isBusy
            Accessible.role: Accessible.Button
            Accessible.name: cancelLabel.text
            onClicked: root.cancel()

            background: Rectangle {
                radius: RecurringPanelMetrics.footerButtonRadius
                color: cancelButton.hovered ? Theme.hoverFill : Theme.cardFill
                border.width: Kit.hairlineWidth
                border.color: Theme.hairline
            }

            Text {
                id: cancelLabel

                anchors.fill: parent
                text: qsTr("Cancel")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.textPrimary
                font: Theme.manrope(RecurringPanelMetrics.footerTextSize, Font.Normal)
            }
        }
    }

    PanelHairline {
        anchors.top: parent.top
        width: parent.width
    }
}
