pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant.Exports

// "Ask Fenlark Intelligence" about one item of the host's page: the host sets what it is about
// and whether pressing it closes the host's detail first. Hidden while the assistant is not
// offered.
PanelIconButton {
    id: button

    required property Assistant assistant
    property int kind: Assistant.Transaction
    property string itemId: ""
    property string focusLabel: ""
    // Pressing it closes the host first (a detail the assistant's panel replaces).
    property bool closesDetail: false

    signal closeDetail()

    objectName: "intelligenceAskAboutButton"
    visible: button.assistant.isAvailable && button.itemId.length > 0
    symbol: "sparkles"
    label: qsTr("Ask about this")
    Accessible.name: qsTr("Ask Fenlark Intelligence about this")
    onClicked: {
        // Read first: closing the detail may take this button with it.
        const assistant = button.assistant;
        const kind = button.kind;
        const itemId = button.itemId;
        const focusLabel = button.focusLabel;
        if (button.closesDetail) {
            // A field being edited ends its editing before its detail goes.
            if (button.Window.window)
                button.Window.window.contentItem.forceActiveFocus();
            button.closeDetail();
        }
        assistant.askAbout(kind, itemId, focusLabel);
    }
}
