pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// One saved rule, under its group's line when it is the group's first: its position (keyword
// rules) or its kind's icon, what it matches and does, where and how often it applied, and its
// delete button.
Column {
    id: root

    required property string ruleId
    required property bool startsGroup
    required property string groupTitle
    required property string groupNote
    required property string icon
    required property string positionText
    required property string valueText
    required property string actionLabel
    required property string metaLine
    required property string deleteLabel
    required property bool isDeleting
    required property bool showsDivider

    signal deleteRequested(string ruleId)

    Text {
        objectName: "inbox-rule-group-line"
        visible: root.startsGroup
        width: root.width
        topPadding: InboxRulesMetrics.groupLineTop
        bottomPadding: InboxRulesMetrics.groupLineBottom
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        // Our own texts only: the group's title and note come from the model's fixed wording.
        text: "<b><font color=\"" + Theme.page.secondaryText + "\">" + root.groupTitle + "</font></b> · " + root.groupNote
        font: Theme.manrope(InboxRulesMetrics.groupLineSize, Font.Normal)
        color: Theme.page.tertiaryText
    }

    Item {
        width: root.width
        implicitHeight: Math.max(InboxRulesMetrics.rowMinHeight, body.implicitHeight + 2 * InboxRulesMetrics.rowPaddingV)
        height: implicitHeight

        Row {
            id: body

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: Kit.rowSpacing

            Item {
                id: leading

                anchors.verticalCenter: parent.verticalCenter
                width: InboxRulesMetrics.positionDisc
                height: InboxRulesMetrics.positionDisc

                Rectangle {
                    anchors.fill: parent
                    visible: root.positionText !== ""
                    radius: width / 2
                    color: Theme.page.panel
                    Accessible.ignored: true

                    Text {
                        anchors.centerIn: parent
                        text: root.positionText
                        textFormat: Text.PlainText
                        font: Theme.displayFontSized(Theme.Title2, InboxRulesMetrics.positionSize / PageMetrics.displayDrawnScale,
                                                     Font.Bold, true)
                        color: Theme.page.secondaryText
                    }
                }

                PageRowIcon {
                    anchors.centerIn: parent
                    visible: root.positionText === ""
                    lucide: root.icon
                    tone: PageTone.Muted
                }
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: body.width - leading.width - remove.width - 2 * body.spacing
                spacing: InboxRulesMetrics.rowTextSpacing

                Row {
                    width: parent.width
                    clip: true

                    Text {
                        id: value

                        text: "“" + root.valueText + "” "
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        font: Theme.manrope(InboxRulesMetrics.rowTitleSize, Font.DemiBold)
                        color: Theme.page.ink
                    }

                    Text {
                        text: "→ "
                        textFormat: Text.PlainText
                        font: Theme.manrope(InboxRulesMetrics.rowTitleSize, Font.Normal)
                        color: Theme.page.tertiaryText
                    }

                    Text {
                        width: Math.max(0, parent.width - value.width - arrowWidth.width)
                        text: root.actionLabel
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        font: Theme.manrope(InboxRulesMetrics.rowTitleSize, Font.DemiBold)
                        color: Theme.page.ink
                    }

                    TextMetrics {
                        id: arrowWidth

                        text: "→ "
                        font: Theme.manrope(InboxRulesMetrics.rowTitleSize, Font.Normal)
                    }
                }

                Text {
                    width: parent.width
                    text: root.metaLine
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: Theme.manrope(InboxRulesMetrics.rowMetaSize, Font.Normal)
                    color: Theme.page.tertiaryText
                }
            }

            InboxDeleteRuleButton {
                id: remove

                objectName: "inbox-delete-rule-" + root.ruleId
                anchors.verticalCenter: parent.verticalCenter
                isDeleting: root.isDeleting
                label: root.deleteLabel
                onClicked: root.deleteRequested(root.ruleId)
            }
        }

        PanelHairline {
            isPageRule: true
            anchors.bottom: parent.bottom
            width: parent.width
            visible: root.showsDivider
        }
    }
}
