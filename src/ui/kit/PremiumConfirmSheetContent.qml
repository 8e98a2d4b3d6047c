pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// What the confirmation sheet shows: title, optional message, one capsule per action in order,
// then "Cancel" (left out for an alert, whose one action dismisses it). Return or Enter chooses
// the first action, the one the sheet asks about. Separate from the sheet so galleries and tests
// can lay it out inline.
Item {
    id: content

    required property string title
    property string message: ""
    property list<PremiumConfirmAction> actions
    property bool showsCancel: true

    signal chosen(PremiumConfirmAction action)
    signal cancelled()

    implicitWidth: Kit.confirmSheetWidth
    Keys.onReturnPressed: (event) => _private.confirm(event)
    Keys.onEnterPressed: (event) => _private.confirm(event)

    QtObject {
        id: _private

        function confirm(event: KeyEvent): void {
            const first = content.actions.length > 0 ? content.actions[0] : null;
            if (first === null)
                return;
            event.accepted = true;
            content.chosen(first);
        }
    }

    implicitHeight: column.implicitHeight + 2 * Kit.confirmPadding + Kit.confirmExtraTopPadding

    Column {
        id: column

        x: Kit.confirmPadding
        y: Kit.confirmPadding + Kit.confirmExtraTopPadding
        width: content.width - 2 * Kit.confirmPadding
        spacing: Kit.confirmSpacing

        Text {
            objectName: "confirmTitle"
            width: parent.width
            text: content.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Headline, Font.DemiBold)
        }

        Text {
            objectName: "confirmMessage"
            width: parent.width
            visible: content.message.length > 0
            text: content.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Footnote)
        }

        Column {
            width: parent.width
            topPadding: Kit.confirmButtonTopPadding
            spacing: Kit.confirmButtonSpacing

            Repeater {
                model: content.actions

                PremiumConfirmButton {
                    required property PremiumConfirmAction modelData

                    // The sheet may go while its rows are being taken down.
                    objectName: "confirmAction"
                    width: parent ? parent.width : 0
                    text: modelData ? modelData.title : ""
                    look: modelData ? modelData.style : PremiumConfirmAction.Neutral
                    onClicked: content.chosen(modelData)
                }
            }

            PremiumConfirmButton {
                objectName: "confirmCancel"
                visible: content.showsCancel
                width: parent.width
                text: qsTr("Cancel")
                look: PremiumConfirmAction.Neutral
                onClicked: content.cancelled()
            }
        }
    }
}
