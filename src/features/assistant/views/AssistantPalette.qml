pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// The one fixed colour of the reply charts: the third series and after.
QtObject {
    readonly property color amber: Qt.rgba(0.96, 0.62, 0.04, 1)
}
