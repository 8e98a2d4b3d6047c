pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A side panel's form: the page background, an optional header, the sections scrolling above
// the footer's primary and cancel buttons. Both buttons end text editing first, so the field
// being typed in commits its text before the form acts on it.
FocusScope {
    id: frame

    // What stands above the scrolling sections, as wide as the frame (a form header).
    property alias header: headerSlot.data
    property color backgroundColor: Theme.pageBackground
    property real sideInset: Kit.panelContentInset
    property real topInset: Kit.panelContentInset
    property real bottomInset: Kit.panelContentInset
    property real sectionSpacing: Kit.formSectionSpacing
    required property string primaryTitle
    property string cancelTitle: qsTr("Cancel")
    property bool isSaving: false
    property bool isPrimaryDisabled: false
    default property alias sections: sections.data
    readonly property alias flickable: scroller
    readonly property alias footerBar: footer

    signal primary()
    signal cancel()

    // A field losing the focus commits its text.
    function endTextEditing(): void {
        frame.forceActiveFocus();
    }

    Rectangle {
        anchors.fill: parent
        color: frame.backgroundColor
    }

    Column {
        id: headerSlot

        width: parent.width
    }

    Flickable {
        id: scroller

        anchors.top: headerSlot.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: sections.implicitHeight + frame.topInset + frame.bottomInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections

            x: frame.sideInset
            y: frame.topInset
            width: scroller.width - 2 * frame.sideInset
            spacing: frame.sectionSpacing
        }
    }

    PremiumFormFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: frame.primaryTitle
        cancelTitle: frame.cancelTitle
        isSaving: frame.isSaving
        isPrimaryDisabled: frame.isPrimaryDisabled
        isCancelDisabled: frame.isSaving
        onPrimary: {
            frame.endTextEditing();
            frame.primary();
        }
        onCancel: {
            frame.endTextEditing();
            frame.cancel();
        }
    }
}
