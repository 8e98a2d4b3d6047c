pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Inbox

// The categorisation rules editor, shown by the inbox in place of its lanes: a line on what
// rules are for, the new-rule card (form beside its live preview on a wide window, above it on
// a narrow one) and the household's rules beside or above the explainer.
Flickable {
    id: root

    required property InboxRulesModel model

    readonly property real columnWidth: Math.min(InboxRulesMetrics.maxWidth, root.width - 2 * InboxRulesMetrics.insetH)

    objectName: "review-rules"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: root.width
    contentHeight: column.implicitHeight + InboxRulesMetrics.insetTop + InboxRulesMetrics.insetBottom
    Controls.ScrollBar.vertical: Controls.ScrollBar {
        policy: Controls.ScrollBar.AsNeeded
    }

    Binding {
        target: root.model
        property: "windowWidth"
        value: root.Window.width
        when: root.Window.width > 0
    }

    Column {
        id: column

        x: (root.width - root.columnWidth) / 2
        y: InboxRulesMetrics.insetTop
        width: root.columnWidth

        InboxRuleText {
            width: Math.min(column.width, InboxRulesMetrics.introMaxWidth)
            bottomPadding: InboxRulesMetrics.introBottom
            text: qsTr("When Fenlark keeps getting something wrong, a rule makes the call for it. Your rules always win over automatic "
                       + "categorization.")
            size: InboxRulesMetrics.introSize
            leading: InboxRulesMetrics.introLineSpacing
            color: Theme.page.secondaryText
        }

        HeroCard {
            id: card

            objectName: "inbox-new-rule-card"
            width: column.width
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("New rule")

            Item {
                id: body

                readonly property bool beside: root.model.formBesidePreview
                readonly property real half: width / 2

                width: card.width - 2 * Kit.heroPadding
                implicitHeight: body.beside ? Math.max(form.implicitHeight, preview.implicitHeight)
                                            : form.implicitHeight + InboxRulesMetrics.stackedGap + InboxRulesMetrics.stackedPreviewTop
                                              + preview.implicitHeight

                InboxRuleFormColumn {
                    id: form

                    width: body.beside ? body.half - InboxRulesMetrics.formBesideGap : body.width
                    model: root.model
                }

                Rectangle {
                    objectName: "inbox-new-rule-divider"
                    x: body.beside ? body.half : 0
                    y: body.beside ? 0 : form.implicitHeight + InboxRulesMetrics.stackedGap
                    width: body.beside ? InboxRulesMetrics.dividerWidth : body.width
                    height: body.beside ? body.height : InboxRulesMetrics.dividerWidth
                    color: Theme.page.divider
                }

                InboxRulePreviewColumn {
                    id: preview

                    x: body.beside ? body.half + InboxRulesMetrics.formBesideGap : 0
                    y: body.beside ? 0 : form.implicitHeight + InboxRulesMetrics.stackedGap + InboxRulesMetrics.stackedPreviewTop
                    width: body.beside ? body.half - InboxRulesMetrics.formBesideGap : body.width
                    height: body.beside ? body.height : implicitHeight
                    model: root.model
                }
            }
        }

        Item {
            id: sections

            readonly property bool beside: root.model.listBesideExplainer
            readonly property real half: (width - InboxRulesMetrics.sectionsGap) / 2

            width: column.width
            implicitHeight: sections.beside ? Math.max(list.implicitHeight, explainer.implicitHeight)
                                            : list.implicitHeight + explainer.implicitHeight

            InboxRulesListSection {
                id: list

                width: sections.beside ? sections.half : sections.width
                model: root.model
            }

            InboxRulesExplainer {
                id: explainer

                x: sections.beside ? sections.half + InboxRulesMetrics.sectionsGap : 0
                y: sections.beside ? 0 : list.implicitHeight
                width: sections.beside ? sections.half : sections.width
            }
        }
    }
}
