pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Import

// One section of the import page: an optional header, its rows on one card and an optional
// footer.
Column {
    id: section

    property string title: ""
    property string footer: ""
    default property alias rows: rowsColumn.data

    spacing: 0

    // A section without a header keeps the room one would take.
    Item {
        visible: section.title.length === 0
        width: section.width
        height: Kit.listSectionTopPadding
    }

    ListSectionHeader {
        visible: section.title.length > 0
        width: section.width
        title: section.title
    }

    Rectangle {
        width: section.width
        height: rowsColumn.implicitHeight
        radius: Kit.cardRadiusSmall
        color: Theme.cardFill
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline

        Column {
            id: rowsColumn

            width: parent.width
        }
    }

    Text {
        objectName: "importSectionFooter"
        visible: section.footer.length > 0
        x: ImportMetrics.footerPaddingH
        width: section.width - 2 * ImportMetrics.footerPaddingH
        topPadding: ImportMetrics.footerTopPadding
        text: section.footer
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }
}
