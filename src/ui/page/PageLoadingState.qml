pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A list's loading state: the small spinner centred in the width it is given, padded like the
// empty state.
Item {
    implicitHeight: spinner.implicitHeight + 2 * PageMetrics.emptyStatePaddingV

    KitSpinner {
        id: spinner

        objectName: "page-loading-state-spinner"
        anchors.centerIn: parent
    }
}
