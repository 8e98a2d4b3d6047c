pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// A cell of the form that opens an inline row: its caption over a symbol and a text, the whole
// cell one button.
Item {
    id: pill

    required property string caption
    required property string icon
    required property string text
    property color iconColor: Theme.textSecondary
    property color textColor: Theme.textPrimary
    property bool isDisabled: false

    signal clicked()

    implicitHeight: body.implicitHeight + 2 * AddAccountMetrics.rowPadding
    opacity: isDisabled ? Kit.disabledOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: pill.caption
    Accessible.description: pill.text
    Accessible.onPressAction: {
        if (!pill.isDisabled)
            pill.clicked();
    }

    Column {
        id: body

        x: AddAccountMetrics.rowPadding
        y: AddAccountMetrics.rowPadding
        width: pill.width - 2 * AddAccountMetrics.rowPadding
        spacing: AddAccountMetrics.pillSpacing

        PremiumSectionLabel {
            width: parent.width
            elide: Text.ElideRight
            text: pill.caption
        }

        Row {
            width: parent.width
            spacing: AddAccountMetrics.pillIconSpacing

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: pill.icon !== ""
                name: pill.icon
                size: AddAccountMetrics.iconSize
                stroke: LucideIconImage.Heavy
                color: pill.iconColor
            }

            Text {
                width: parent.width - (pill.icon !== "" ? AddAccountMetrics.iconSize + parent.spacing : 0)
                text: pill.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: pill.textColor
                font: Theme.textFont(Theme.Subheadline, Font.Medium)
            }
        }
    }

    HoverHandler {
        cursorShape: pill.isDisabled ? Qt.ArrowCursor : Qt.PointingHandCursor
    }

    TapHandler {
        enabled: !pill.isDisabled
        onTapped: pill.clicked()
    }
}
