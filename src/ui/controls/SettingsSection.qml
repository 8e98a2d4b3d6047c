pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// A titled group of settings rows with a hairline between rows, each drawn by the row below it, and,
// when `separated`, 40 points of space above with a hairline 32 points down in it.
Item {
    id: root

    // No header when empty, whatever `trailing` holds.
    property string title
    // Shown at the end of the header, in the figure face.
    property string trailing
    property bool separated: false
    default property alias rows: rowsColumn.data

    readonly property real topGap: separated ? 40 : 0

    Layout.fillWidth: true
    implicitWidth: Math.max(header.visible ? header.implicitWidth : 0, rowsColumn.implicitWidth)
    implicitHeight: topGap + (header.visible ? header.implicitHeight : 0) + rowsColumn.implicitHeight

    Rectangle {
        visible: root.separated
        y: 32
        width: root.width
        height: 1
        color: Theme.desktop.border
    }

    // Stands in for the design kit's list section header until it is in place.
    Item {
        id: header

        visible: root.title !== ""
        y: root.topGap
        width: root.width
        implicitWidth: headerRow.implicitWidth
        implicitHeight: Math.max(32, 22 + headerRow.implicitHeight + 4)

        RowLayout {
            id: headerRow

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            spacing: 12

            Text {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
                text: root.title.toUpperCase()
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.desktop.textTertiary
                font: Theme.tracked(Theme.manrope(12, Font.ExtraBold), 1.4)
                Accessible.role: Accessible.Heading
            }

            Text {
                visible: root.trailing !== ""
                Layout.alignment: Qt.AlignBaseline
                text: root.trailing
                textFormat: Text.PlainText
                color: Theme.desktop.textPrimary
                font: Theme.displayFontSized(Theme.Title2, 13 / 0.82, Font.Bold, true)
            }
        }
    }

    // Each kit row draws the hairline above itself when it follows another (SettingsRowHairline).
    ColumnLayout {
        id: rowsColumn

        objectName: "settingsSectionRows"
        y: root.topGap + (header.visible ? header.height : 0)
        width: root.width
        spacing: 1
    }
}
