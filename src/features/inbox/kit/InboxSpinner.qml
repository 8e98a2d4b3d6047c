pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// A lane's loading state: the small spinner centred in the width it is given, padded like the
// lane's empty state.
Item {
    implicitHeight: spinner.implicitHeight + 2 * InboxKitMetrics.laneEmptyPaddingV

    KitSpinner {
        id: spinner

        objectName: "inbox-spinner"
        anchors.centerIn: parent
    }
}
