pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The bottom bar of an edit form: a full-width primary button (spinner and disabled while
// saving) above a full-width cancel button, with a hairline along the top.
Item {
    id: footer

    required property string primaryTitle
    required property string cancelTitle
    property bool isSaving: false
    property bool isPrimaryDisabled: false
    property bool isCancelDisabled: false
    property bool showsPrimary: true

    signal primary()
    signal cancel()

    implicitWidth: column.implicitWidth + 2 * Kit.formFooterPaddingH
    implicitHeight: column.implicitHeight + 2 * Kit.formFooterPaddingV

    PanelHairline {
        anchors.top: parent.top
        width: parent.width
    }

    Column {
        id: column

        x: Kit.formFooterPaddingH
        y: Kit.formFooterPaddingV
        width: footer.width - 2 * Kit.formFooterPaddingH
        spacing: Kit.formFooterSpacing

        PremiumFormButton {
            objectName: "formFooterPrimary"
            visible: footer.showsPrimary
            width: parent.width
            primary: true
            busy: footer.isSaving
            text: footer.primaryTitle
            enabled: !footer.isPrimaryDisabled && !footer.isSaving
            onClicked: footer.primary()
        }

        PremiumFormButton {
            objectName: "formFooterCancel"
            width: parent.width
            text: footer.cancelTitle
            enabled: !footer.isCancelDisabled
            onClicked: footer.cancel()
        }
    }
}
