pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// "Your debts": every active debt in the plan's payoff order, the first target marked; a row
// opens its debt.
PageSection {
    id: section

    required property DebtPageModel model
    readonly property var values: section.model.plan.values
    readonly property color warning: Theme.page.toneColor(PageTone.Warning)

    title: section.values.title
    topPadding: Kit.sectionTopPadding
    trailing: [
        Text {
            text: section.values.status
            textFormat: Text.PlainText
            font: Theme.manrope(DebtMetrics.verdictHeadlineSize, section.values.statusWarns ? Font.Bold : Font.DemiBold)
            color: section.values.statusWarns ? section.warning : Theme.page.secondaryText
        }
    ]

    Repeater {
        model: section.model.planRows

        PageRow {
            id: row

            required property string key
            required property string name
            required property string icon
            required property int tone
            required property bool showsTarget
            required property string balanceText
            required property bool showsPrompt
            required property string detail
            required property string attentionText
            required property string statusText
            required property bool hasDivider
            required property string accessibleName

            objectName: "debt-row-" + row.key
            width: section.width
            interactive: true
            title: row.name
            subtitle: row.detail
            subtitleFont: row.showsPrompt ? Theme.manrope(PageMetrics.rowSubtitleSize, Font.Bold)
                                          : Theme.displayFontSized(Theme.Title2, DebtMetrics.statusSize / DebtMetrics.displayDrawnScale,
                                                                   Font.Normal, true)
            subtitleColor: row.showsPrompt || row.attentionText !== "" ? section.warning : Theme.page.tertiaryText
            trailingText: row.balanceText
            trailingSubtitleText: row.statusText
            trailingSubtitleFont: Theme.displayFontSized(Theme.Title2, DebtMetrics.statusSize / DebtMetrics.displayDrawnScale,
                                                         Font.Normal, true)
            trailingSubtitleColor: Theme.page.tertiaryText
            showsDivider: row.hasDivider
            accessibilityLabel: row.accessibleName
            onActivated: section.model.openDebt(row.key)
            leading: [
                PageRowIcon {
                    lucide: row.icon
                    tone: row.tone
                }
            ]
            titleAccessory: [
                Rectangle {
                    visible: row.showsTarget
                    width: visible ? target.implicitWidth + 2 * DebtMetrics.targetPaddingH : 0
                    height: target.implicitHeight + 2 * DebtMetrics.targetPaddingV
                    radius: height / 2
                    color: Qt.alpha(Theme.page.positive, DebtMetrics.targetFillOpacity)

                    Row {
                        id: target

                        anchors.centerIn: parent
                        spacing: DebtMetrics.targetSpacing

                        LucideIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "crosshair"
                            size: DebtMetrics.targetIconSize
                            color: Theme.page.positive
                            Accessible.ignored: true
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("TARGET")
                            font.family: Theme.manrope(DebtMetrics.targetTextSize, Font.Black).family
                            font.pixelSize: DebtMetrics.targetTextSize
                            font.weight: Font.Black
                            font.letterSpacing: DebtMetrics.targetTracking
                            color: Theme.page.positive
                        }
                    }
                }
            ]
        }
    }
}
