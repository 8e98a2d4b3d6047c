pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell

// The round badge of an account's institution: our monogram of a known institution, the
// backend's logo, or a symbol for the kind of account (see InstitutionIconModel). Decoration
// only: hidden from accessibility.
Item {
    id: root

    // None draws without backend logos.
    required property InstitutionLogoCatalog catalog
    property string institution
    property int accountType: AccountKind.Other
    property string accountSubtype
    property int style: InstitutionIconModel.Inline

    implicitWidth: icon.diameter
    implicitHeight: icon.diameter
    Accessible.ignored: true

    QtObject {
        id: _private

        readonly property real borderWidth: 0.75
        readonly property real shadowDrop: 0.5
    }

    InstitutionIconModel {
        id: icon

        catalog: root.catalog
        institution: root.institution
        accountType: root.accountType
        accountSubtype: root.accountSubtype
        style: root.style
        dark: Theme.dark
    }

    // A faint drop under the disc.
    Rectangle {
        width: icon.diameter
        height: icon.diameter
        y: _private.shadowDrop
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.08)
    }

    Rectangle {
        id: disc

        objectName: "institution-icon-disc"
        width: icon.diameter
        height: icon.diameter
        radius: width / 2
        color: "white"

        Rectangle {
            objectName: "institution-icon-artwork"
            anchors.centerIn: parent
            visible: icon.content === InstitutionIconModel.Artwork
            width: icon.artworkSize
            height: icon.artworkSize
            radius: width / 2
            color: icon.artworkColor

            Text {
                anchors.centerIn: parent
                text: icon.monogram
                textFormat: Text.PlainText
                color: "white"
                font: Theme.manrope(icon.monogramPixelSize, Font.ExtraBold)
            }
        }

        InstitutionLogoImage {
            objectName: "institution-icon-logo"
            anchors.fill: parent
            visible: icon.content === InstitutionIconModel.Logo
            image: icon.logo
        }

        LucideIcon {
            objectName: "institution-icon-symbol"
            anchors.centerIn: parent
            visible: icon.content === InstitutionIconModel.Symbol
            name: icon.symbol
            size: icon.symbolSize
            stroke: LucideIconImage.Heavy
            color: icon.tint
        }
    }

    // The edge over everything, so a white logo still reads as a disc.
    Rectangle {
        width: icon.diameter
        height: icon.diameter
        radius: width / 2
        color: "transparent"
        border.width: _private.borderWidth
        border.color: Qt.rgba(0, 0, 0, 0.1)
    }
}
