pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// A contribution form: the header, the goal card, the fields (or, for a contribution from a
// transaction, why it cannot be edited here), the preview of the goal after it, the error line
// and the footer. It draws what its form decides.
Item {
    id: root

    required property SavingsContributionForm form

    objectName: "savings-contribution-form"

    function endEditing(): void {
        fields.endEditing();
    }

    PremiumFormHeader {
        id: header

        width: root.width
        title: root.form.title
        isDisabled: root.form.isSaving
        onClose: root.form.closePanel()
    }

    Flickable {
        id: scroller

        y: header.height
        width: root.width
        height: root.height - header.height - footer.height
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Behavior on contentY {
            NumberAnimation {
                duration: SavingsMetrics.scrollDuration
                easing.type: Easing.InOutQuad
            }
        }

        Column {
            id: content

            x: SavingsMetrics.formInsetH
            width: scroller.width - 2 * SavingsMetrics.formInsetH
            topPadding: SavingsMetrics.formInsetTop
            bottomPadding: SavingsMetrics.formInsetBottom
            spacing: SavingsMetrics.formSectionGap

            SavingsContributionGoalCard {
                width: content.width
                form: root.form
            }

            SavingsContributionFields {
                id: fields

                visible: root.form.isManual
                width: content.width
                form: root.form
                onAmountHasFocusChanged: if (fields.amountHasFocus) _private.scrollTo(fields.amountRow)
                onNoteHasFocusChanged: if (fields.noteHasFocus) _private.scrollTo(fields.noteRow)
            }

            Rectangle {
                objectName: "savings-linked-notice"
                visible: !root.form.isManual
                width: content.width
                height: notice.implicitHeight + 2 * SavingsMetrics.linkedNoticeInset
                radius: Kit.cardRadiusLarge
                color: Theme.cardFill
                border.width: Kit.hairlineWidth
                border.color: Theme.hairline

                Column {
                    id: notice

                    x: SavingsMetrics.linkedNoticeInset
                    y: SavingsMetrics.linkedNoticeInset
                    width: parent.width - 2 * SavingsMetrics.linkedNoticeInset
                    spacing: SavingsMetrics.noticeGap

                    LucideIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "link"
                        size: SavingsMetrics.noticeIconSize
                        color: Theme.textSecondary
                        Accessible.ignored: true
                    }

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Cannot Edit Contribution")
                        textFormat: Text.PlainText
                        color: Theme.textPrimary
                        font: Theme.displayFont(Theme.Headline, Font.DemiBold)
                    }

                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: qsTr("This contribution is linked to a transaction and cannot be edited directly. Edit the transaction instead.")
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.textFont(Theme.Subheadline, Font.Normal)
                    }
                }
            }

            Column {
                objectName: "savings-contribution-preview"
                visible: root.form.showsPreview
                width: content.width
                spacing: SavingsMetrics.formGroupGap

                PremiumSectionLabel {
                    text: qsTr("After Contribution")
                }

                Rectangle {
                    width: content.width
                    height: previewColumn.implicitHeight + 2 * SavingsMetrics.formCardInset
                    radius: Kit.cardRadiusLarge
                    color: Theme.cardFill
                    border.width: Kit.hairlineWidth
                    border.color: Theme.hairline

                    Column {
                        id: previewColumn

                        x: SavingsMetrics.formCardInset
                        y: SavingsMetrics.formCardInset
                        width: parent.width - 2 * SavingsMetrics.formCardInset
                        spacing: SavingsMetrics.previewGap

                        Item {
                            width: parent.width
                            height: previewAmount.height

                            Text {
                                id: previewAmount

                                text: root.form.previewAmountText
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font: Theme.textFontSized(Theme.Title3, SavingsMetrics.previewAmountSize, Font.DemiBold, true)
                            }

                            Text {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: root.form.previewPercentText
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Caption, Font.DemiBold, true)
                            }
                        }

                        SavingsProgressBar {
                            width: parent.width
                            fraction: root.form.previewFraction
                            tint: Theme.accent
                        }

                        Text {
                            visible: root.form.previewReachesGoal
                            width: parent.width
                            text: qsTr("Goal will be reached")
                            textFormat: Text.PlainText
                            color: Theme.positive
                            font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                        }
                    }
                }
            }

            PremiumErrorLabel {
                objectName: "savings-contribution-error"
                visible: root.form.hasError
                width: content.width
                message: root.form.errorMessage
            }
        }
    }

    PremiumFormFooter {
        id: footer

        y: root.height - height
        width: root.width
        primaryTitle: root.form.primaryTitle
        cancelTitle: root.form.isManual ? qsTr("Cancel") : qsTr("Close")
        showsPrimary: root.form.isManual
        isSaving: root.form.isSaving
        isPrimaryDisabled: !root.form.canSave
        isCancelDisabled: root.form.isSaving
        onPrimary: root.form.save()
        onCancel: root.form.closePanel()
    }

    QtObject {
        id: _private

        // Brings a focused row to the middle of the scroll area, a moment after focus moves.
        function scrollTo(row: Item): void {
            scrollTimer.row = row;
            scrollTimer.restart();
        }
    }

    Timer {
        id: scrollTimer

        property Item row: null

        interval: SavingsMetrics.scrollDelay
        onTriggered: {
            if (!scrollTimer.row)
                return;
            const centre = scrollTimer.row.mapToItem(content, 0, scrollTimer.row.height / 2).y;
            const target = centre - scroller.height / 2;
            scroller.contentY = Math.max(0, Math.min(target, scroller.contentHeight - scroller.height));
        }
    }
}
