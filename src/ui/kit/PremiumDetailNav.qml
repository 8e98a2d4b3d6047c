pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A detail screen with its header bar pinned above the content (the children), no gap between
// them. A panel's root screen under a panel that draws its own header shows no bar.
Item {
    id: nav

    required property string title
    property list<Item> leading
    property list<Item> trailing
    property int panelDepth: 0
    property bool headerProvided: false
    property bool isPushed: false
    property bool canClosePanel: false
    default property alias content: body.data

    signal dismiss()
    signal closePanel()

    readonly property bool showsBar: DetailNavRules.showsBar(panelDepth, headerProvided, isPushed)

    implicitWidth: Math.max(bar.implicitWidth, body.implicitWidth)
    implicitHeight: (showsBar ? bar.implicitHeight : 0) + body.implicitHeight

    PremiumDetailNavBar {
        id: bar

        objectName: "detailNavBar"
        visible: nav.showsBar
        width: parent.width
        title: nav.title
        // Copied element by element: the linter cannot bind one list property to another.
        leading: Array.from(nav.leading)
        trailing: Array.from(nav.trailing)
        panelDepth: nav.panelDepth
        isPushed: nav.isPushed
        canClosePanel: nav.canClosePanel
        onDismiss: nav.dismiss()
        onClosePanel: nav.closePanel()
    }

    Item {
        id: body

        y: nav.showsBar ? bar.height : 0
        width: parent.width
        height: parent.height - y
        implicitHeight: childrenRect.height
        implicitWidth: childrenRect.width
    }
}
