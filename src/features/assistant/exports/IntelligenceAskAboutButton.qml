pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant.Exports

// "Ask Fenlark Intelligence" about one item of the host's page: the host sets what it is about
// and whether pressing it closes the host's detail panel first. Hidden while the assistant is
// not offered.
PanelIconButton {
    id: button

    required property IntelligenceAssistant assistant
    property int kind: IntelligenceAssistant.Transaction
    property string itemId: ""
    property string focusLabel: ""
    // Pressing it closes the host first (a detail panel the assistant's panel replaces).
    property bool closesDetail: false

    signal closeDetail()

    objectName: "intelligenceAskAboutButton"
    visible: button.assistant.isAvailable && button.itemId.length > 0
    symbol: "sparkles"
    label: qsTr("Ask Fenlark Intelligence")
    onClicked: {
        if (button.closesDetail)
            button.closeDetail()
        button.assistant.askAbout(button.kind, button.itemId, button.focusLabel)
    }
}
