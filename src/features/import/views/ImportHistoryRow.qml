pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Import

// One past import: its kind's symbol, the file name and the detail line, then "Rollback" where
// the import offers one, and a spinner while its details load or it rolls back, else a chevron.
// A click on the row opens its details.
ImportRow {
    id: row

    required property string key
    required property string fileName
    required property string detail
    required property bool isAccounts
    required property bool isBusy
    required property bool canRollback

    signal rollback()

    objectName: "import-history-row"
    interactive: true
    excluded: rollbackButton
    Accessible.role: Accessible.Button
    Accessible.name: fileName + ", " + detail

    RowLayout {
        width: parent.width
        spacing: Kit.rowSpacing

        Rectangle {
            Layout.preferredWidth: ImportMetrics.historyIconFrame
            Layout.preferredHeight: ImportMetrics.historyIconFrame
            radius: width / 2
            color: Theme.accentSoft

            KitSymbol {
                anchors.centerIn: parent
                name: row.isAccounts ? "landmark" : "list"
                size: ImportMetrics.historySymbolSize
                tint: Theme.accent
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: ImportMetrics.historyLineSpacing

            Text {
                width: parent.width
                text: row.fileName
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }

            Text {
                width: parent.width
                text: row.detail
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }

        WebButton {
            id: rollbackButton

            objectName: "import-history-rollback"
            visible: row.canRollback
            title: qsTr("Rollback")
            icon: "undo-2"
            variant: WebButtonStyle.DestructiveOutline
            size: WebButtonStyle.Sm
            onAction: row.rollback()
        }

        KitSpinner {
            visible: row.isBusy
            size: ImportMetrics.spinnerSize
        }

        KitSymbol {
            visible: !row.isBusy
            name: "chevron-right"
            size: ImportMetrics.chevronSize
            stroke: 2
            tint: Theme.textSecondary
        }
    }
}
