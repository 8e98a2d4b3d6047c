pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic as Controls
import Fenlark.Ui
import Fenlark.Assistant

// The question field under the transcript: one notice above it, the focus chip, the field with
// its send button, and the disclaimer.
Column {
    id: composer

    required property AssistantPanelModel panel
    readonly property AssistantComposer values: composer.panel.composer

    // A page key in the field: -1 up, +1 down.
    signal pageRequested(int direction)

    leftPadding: AssistantMetrics.composerInsetH
    rightPadding: AssistantMetrics.composerInsetH
    topPadding: AssistantMetrics.composerInsetTop
    bottomPadding: AssistantMetrics.composerInsetBottom
    spacing: Kit.spacingInline

    Text {
        objectName: "intelligenceComposerNotice"
        width: composer.width - 2 * AssistantMetrics.composerInsetH
        visible: composer.values.values.notice.length > 0
        text: composer.values.values.notice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }

    AssistantFocusChip {
        visible: composer.values.values.showsFocusChip
        maximumWidth: composer.width - 2 * AssistantMetrics.composerInsetH
        label: composer.values.values.focusLabel
        removeLabel: composer.values.values.focusRemoveLabel
        onRemove: composer.panel.removeFocus()
    }

    Rectangle {
        width: composer.width - 2 * AssistantMetrics.composerInsetH
        height: Math.max(field.height, AssistantMetrics.sendSize) + 2 * AssistantMetrics.composerVertical
        radius: AssistantMetrics.composerRadius
        color: Theme.surface
        border.color: Theme.hairline
        border.width: Kit.hairlineWidth

        Controls.ScrollView {
            id: scroller

            x: AssistantMetrics.composerLeading
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - AssistantMetrics.composerLeading - AssistantMetrics.composerTrailing - send.width - Kit.spacingInline
            height: Math.min(field.implicitHeight, field.font.pixelSize * 1.5 * AssistantMetrics.composerMaxLines)

            Controls.TextArea {
                id: field

                objectName: "intelligenceComposerField"
                placeholderText: composer.values.values.placeholder
                text: composer.values.values.draft
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                enabled: composer.values.values.fieldEnabled
                font: Theme.textFont(Theme.Body)
                color: Theme.textPrimary
                placeholderTextColor: Theme.textSecondary
                leftPadding: AssistantMetrics.fieldLeading
                topPadding: AssistantMetrics.fieldVertical
                bottomPadding: AssistantMetrics.fieldVertical
                background: null
                onTextChanged: if (field.text !== composer.values.values.draft) composer.panel.setDraft(field.text)
                // The page keys read the transcript back, as in any chat; the field has one page.
                Keys.onPressed: event => {
                    if (event.key !== Qt.Key_PageUp && event.key !== Qt.Key_PageDown)
                        return
                    composer.pageRequested(event.key === Qt.Key_PageUp ? -1 : 1)
                    event.accepted = true
                }
                Keys.onReturnPressed: event => {
                    if (event.modifiers & Qt.ShiftModifier) {
                        event.accepted = false
                        return
                    }
                    composer.panel.sendDraft()
                }
            }
        }

        Rectangle {
            id: send

            objectName: "intelligenceSend"
            anchors.right: parent.right
            anchors.rightMargin: AssistantMetrics.composerTrailing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: AssistantMetrics.composerVertical
            width: AssistantMetrics.sendSize
            height: width
            radius: width / 2
            color: Theme.accent
            opacity: composer.values.values.canSend ? 1 : AssistantMetrics.dimmedOpacity
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Send")
            Accessible.onPressAction: composer.panel.sendDraft()

            KitSymbol {
                anchors.centerIn: parent
                name: "arrow-up"
                tint: Theme.onAccent
                stroke: 3
            }

            MouseArea {
                anchors.fill: parent
                enabled: composer.values.values.canSend
                cursorShape: Qt.PointingHandCursor
                onClicked: composer.panel.sendDraft()
            }

            Behavior on opacity {
                NumberAnimation { duration: Theme.reduceMotion ? 0 : 150; easing.type: Easing.OutQuad }
            }
        }
    }

    Text {
        width: composer.width - 2 * AssistantMetrics.composerInsetH
        text: composer.values.values.disclaimer
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption2)
    }
}
