pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// A closed month whose figures changed after it was closed: what changed, as the backend says
// it, and the button that closes it again as it stands now; seen from another month, the button
// that shows it.
MonthCloseCard {
    id: card

    required property MonthCloseModel model

    objectName: "monthclose-drift"
    visible: card.model.drift.values.isShown

    Row {
        spacing: Kit.spacingInline

        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "triangle-alert"
            size: MonthCloseMetrics.headlineSymbolSize
            tint: Theme.warning
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: card.model.drift.values.title
            textFormat: Text.PlainText
            font: Theme.textFont(Theme.Headline)
            color: Theme.warning
        }
    }
    Text {
        objectName: "monthclose-drift-reason"
        width: parent.width
        text: card.model.drift.values.reason
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.textFont(Theme.Subheadline)
        color: Theme.brand.ink
    }
    Text {
        visible: card.model.drift.values.note !== ""
        width: parent.width
        text: card.model.drift.values.note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.textFont(Theme.Caption)
        color: Theme.brand.inkSecondary
    }
    MonthCloseAccentButton {
        objectName: "monthclose-close-again"
        visible: card.model.drift.values.showsCloseAgain
        width: parent.width
        title: card.model.drift.values.closeAgainTitle
        symbol: "lock"
        busy: card.model.drift.values.isClosingAgain
        active: card.model.drift.values.closeAgainEnabled
        onClicked: card.model.closeAgain()
    }
    MonthCloseAccentButton {
        objectName: "monthclose-show-drifted"
        visible: card.model.drift.values.showsOtherMonth
        width: parent.width
        title: card.model.drift.values.otherMonthTitle
        symbol: "calendar"
        prominent: false
        onClicked: card.model.showOtherDrift()
    }
}
