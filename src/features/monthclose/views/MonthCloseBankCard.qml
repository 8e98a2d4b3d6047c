pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// The bank check agrees with the posted activity: no action, and nothing to start.
MonthCloseCard {
    objectName: "monthclose-bank-agrees"

    Row {
        spacing: Kit.spacingInline

        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "circle-check"
            size: MonthCloseMetrics.headlineSymbolSize
            tint: Theme.brand.positive
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Checked automatically")
            textFormat: Text.PlainText
            font: Theme.textFont(Theme.Headline)
            color: Theme.brand.positive
        }
    }
    Text {
        width: parent.width
        text: qsTr("Your latest bank balance agrees with posted activity. No action needed.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.textFont(Theme.Subheadline)
        color: Theme.brand.ink
    }
    Text {
        width: parent.width
        text: qsTr("This balance check does not seal the month.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.textFont(Theme.Caption)
        color: Theme.brand.inkSecondary
    }
}
