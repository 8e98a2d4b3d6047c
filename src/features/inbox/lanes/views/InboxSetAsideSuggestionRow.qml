pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Inbox

// A bill a reserve can pay, or a set-aside worth starting: its icon, title and detail, its
// figure, and the two actions.
InboxLaneRow {
    id: root

    required property string title
    required property string detailText
    required dismissTitle
    required confirmLabel

    objectName: "inbox-setaside-row-" + key

    InboxLaneRowText {
        Layout.fillWidth: true
        text: root.title
    }
    InboxLaneRowText {
        Layout.fillWidth: true
        isDetail: true
        text: root.detailText
    }
}
