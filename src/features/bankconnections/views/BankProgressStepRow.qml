pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.BankConnections

// One step of a progress screen: its marker, its title and, under it, a detail when there is one.
Row {
    id: row

    required property string title
    required property string detail
    required property bool done
    required property bool active
    required property string accessibleValue

    spacing: BankConnectionsMetrics.markerGap
    Accessible.role: Accessible.StaticText
    Accessible.name: row.detail === "" ? row.title : row.title + ", " + row.detail
    Accessible.description: row.accessibleValue

    BankProgressMarker {
        y: BankConnectionsMetrics.markerTop
        done: row.done
        active: row.active
    }

    Column {
        width: row.width - BankConnectionsMetrics.markerSize - row.spacing
        spacing: BankConnectionsMetrics.detailSpacing

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: row.title
            textFormat: Text.PlainText
            font: Theme.textFont(Theme.Subheadline)
            color: row.done || row.active ? Theme.brand.ink : Theme.brand.inkSecondary
        }

        Text {
            width: parent.width
            visible: row.detail !== ""
            wrapMode: Text.Wrap
            text: row.detail
            textFormat: Text.PlainText
            font: Theme.textFont(Theme.Caption)
            color: Theme.brand.inkSecondary
        }
    }
}
