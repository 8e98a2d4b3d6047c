pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One pending invitation on the household screen: the household's name and the button that
// accepts it and opens that household.
Rectangle {
    id: card

    required property string invitationId
    required property string organizationName
    required property string actionTitle
    property bool isDisabled: false

    signal accepted(string invitationId)

    objectName: "household-gate-invitation"
    implicitHeight: content.implicitHeight + 32
    radius: Kit.formCardRadius
    color: Theme.cardFill
    border.width: 1
    border.color: Theme.hairline

    Column {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Kit.spacingBlock
        spacing: Kit.spacingGroup

        Text {
            width: parent.width
            text: card.organizationName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.textFont(Theme.Headline, Font.DemiBold)
            color: Theme.textPrimary
        }

        WebButton {
            objectName: "household-gate-accept"
            title: card.actionTitle
            isDisabled: card.isDisabled
            onAction: {
                if (!card.isDisabled)
                    card.accepted(card.invitationId);
            }
        }
    }
}
