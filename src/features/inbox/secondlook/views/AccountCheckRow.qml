pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// An account-check row: what does not add up on an account, the two amounts that disagree when
// the issue has both, the way to where it is fixed, and "Amount is correct" / "I’ve seen this"
// (or the note once it was seen).
SecondLookRowFrame {
    id: root

    required property SecondLookSectionModel sectionModel
    required property string rowId
    required property bool hasComparison
    required property string comparisonFirst
    required property string comparisonSecond
    required property string primaryTitle
    required property bool offersConfirmAmount
    required property bool offersAcknowledge
    required property bool isBusy

    objectName: "account-issue-" + rowId
    extra: root.hasComparison ? comparisonComponent : null

    Component {
        id: comparisonComponent

        Row {
            readonly property font figureFont: Theme.displayFontSized(
                Theme.Title2, SecondLookMetrics.comparisonSize / PageMetrics.displayDrawnScale, Font.Normal, true)

            Text {
                objectName: "account-issue-comparison-first"
                text: root.comparisonFirst
                textFormat: Text.PlainText
                color: InboxPalette.inkSecondary
                font: parent.figureFont
            }

            Text {
                text: "  ·  "
                textFormat: Text.PlainText
                color: InboxPalette.inkTertiary
                font: parent.figureFont
            }

            Text {
                objectName: "account-issue-comparison-second"
                text: root.comparisonSecond
                textFormat: Text.PlainText
                color: InboxPalette.inkSecondary
                font: parent.figureFont
            }
        }
    }

    SecondLookAction {
        objectName: "account-issue-primary"
        title: root.primaryTitle
        isPrimary: true
        onTriggered: root.sectionModel.openIssue(root.rowId)
    }

    SecondLookAction {
        objectName: "account-issue-confirm"
        visible: root.offersConfirmAmount && root.sectionModel.canEdit
        title: qsTr("Amount is correct")
        isDisabled: root.isBusy
        onTriggered: root.sectionModel.confirmAmount(root.rowId)
    }

    Row {
        objectName: "account-issue-note"
        visible: !root.offersAcknowledge
        spacing: SecondLookMetrics.noteSpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: SecondLookMetrics.noteIconSize
            color: InboxPalette.inkTertiary
            Accessible.ignored: true
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Noted — still being checked")
            textFormat: Text.PlainText
            color: InboxPalette.inkTertiary
            font: Theme.manrope(SecondLookMetrics.noteTextSize, Font.Normal)
        }
    }

    SecondLookAction {
        objectName: "account-issue-acknowledge"
        visible: root.offersAcknowledge && root.sectionModel.canEdit
        title: qsTr("I’ve seen this")
        isDisabled: root.isBusy
        onTriggered: root.sectionModel.acknowledge(root.rowId)
    }
}
