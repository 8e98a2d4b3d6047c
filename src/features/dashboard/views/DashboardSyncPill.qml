pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Dashboard

// The page header's bank-sync capsule: a dot and the newest sync's age (or that a link needs
// attention), redrawn every 30 seconds; a click opens Settings at its data section. Nothing is
// drawn without a link to report on.
T.AbstractButton {
    id: pill

    // None until the page has the bank links; nothing is drawn then.
    required property DashboardSyncPillModel model

    objectName: "sync-pill"
    visible: model !== null && model.isShown
    hoverEnabled: true
    leftPadding: _metrics.paddingH
    rightPadding: _metrics.paddingH
    topPadding: Kit.spacingInline
    bottomPadding: Kit.spacingInline
    implicitWidth: contentItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: 16 + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: model?.text ?? ""
    Accessible.description: model?.help ?? ""
    Controls.ToolTip.visible: hovered
    Controls.ToolTip.text: model?.help ?? ""
    Controls.ToolTip.delay: 600
    onClicked: model?.openDataSettings()

    // Sizes only this view uses.
    QtObject {
        id: _metrics

        readonly property real paddingH: 13
        readonly property real dotSpacing: 7
    }

    background: Rectangle {
        radius: height / 2
        color: Theme.shell.cardSurface
        border.width: 1
        border.color: Theme.hairline
    }

    contentItem: Row {
        spacing: _metrics.dotSpacing

        Rectangle {
            objectName: "syncPillDot"
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: width / 2
            color: pill.model?.dot === DashboardSyncPillModel.Attention ? Theme.shell.warning
                 : pill.model?.dot === DashboardSyncPillModel.Live ? Theme.shell.positive : Theme.textSecondary
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.model?.text ?? ""
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: Theme.textSecondary
            font: Theme.manrope(12, Font.DemiBold)
        }
    }
}
