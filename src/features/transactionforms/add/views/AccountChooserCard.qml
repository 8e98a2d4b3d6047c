pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// An open account chooser: its search field over the rows the form offers, at the height the
// form gives, with "No accounts found" for an empty result.
Column {
    id: root

    required property var rows
    required property string search
    required property real listHeight
    property string searchObjectName: "accountSearch"

    signal searched(string term)
    signal chosen(string accountId)
    signal searchFocused()

    spacing: Kit.spacingInline

    WebSearchField {
        objectName: root.searchObjectName
        width: parent.width
        prompt: qsTr("Search accounts")
        style: WebSearchFieldStyle.Field
        text: root.search
        onTextChanged: root.searched(text)
        onIsFocusedChanged: {
            if (isFocused)
                root.searchFocused();
        }
    }

    ListView {
        id: accountList

        width: parent.width
        height: root.listHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.rows

        delegate: AccountChoiceRow {
            width: ListView.view.width
            onClicked: root.chosen(choiceId)
        }

        Text {
            anchors.centerIn: parent
            visible: accountList.count === 0
            text: qsTr("No accounts found")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Footnote)
        }
    }
}
