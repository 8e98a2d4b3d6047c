pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// Pause, archive or resume tracking: the status line of a paused or archived series, the note,
// the bordered buttons and the last failure under them. Nothing takes input while a change is
// being sent; a read-only member sees the status alone.
Column {
    id: root

    required property RecurringLifecycleActions actions

    objectName: "recurring-form-lifecycle-actions"
    spacing: RecurringFormMetrics.lifecycleSpacing
    enabled: !root.actions.isBusy

    Text {
        objectName: "recurring-form-lifecycle-status"
        visible: root.actions.statusLine.length > 0
        width: parent.width
        text: root.actions.statusLine
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font: Theme.textFont(Theme.Headline, Font.DemiBold)
    }

    Text {
        visible: root.actions.canEdit
        width: parent.width
        text: root.actions.note
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }

    WebButton {
        objectName: "recurring-form-lifecycle-first"
        visible: root.actions.canEdit
        title: root.actions.firstTitle
        variant: WebButtonStyle.Outline
        isDisabled: root.actions.isBusy
        onAction: root.actions.tapFirst()
    }

    WebButton {
        objectName: "recurring-form-lifecycle-archive"
        visible: root.actions.canEdit && root.actions.showsArchive
        title: qsTr("Archive")
        variant: WebButtonStyle.Outline
        isDisabled: root.actions.isBusy
        onAction: root.actions.archive()
    }

    Text {
        objectName: "recurring-form-lifecycle-error"
        visible: root.actions.errorMessage.length > 0
        width: parent.width
        text: root.actions.errorMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.danger
        font: Theme.textFont(Theme.Caption)
    }
}
