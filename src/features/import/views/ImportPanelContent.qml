pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Import

// The settings page's import panel: its header over the import page, which leaves its own bar
// out, on the panel's background.
Rectangle {
    id: root

    required property ImportViewModel model

    signal closeRequested()

    objectName: "import-panel"
    color: Theme.background

    InvestmentsPanelHeader {
        id: header

        width: parent.width
        title: qsTr("Import from CSV")
        subtitle: qsTr("Accounts or transactions from a CSV or Excel file")
        onClosePanel: root.closeRequested()
    }

    ImportView {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        model: root.model
        headerProvided: true
    }
}
