pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// One recurring series as a page row, a delegate of a RecurringSeriesRowsModel: its category's
// emoji or its kind's icon, the name with its status badges, the meta line, the signed amount
// with its per-month figure or share, and below them the category chip and the link, edit and
// stop buttons, whose presses it reports with the series.
Item {
    id: root

    required property RecurringSeriesRowsModel rows
    required property int index
    required property string seriesId
    required property string title
    required property string meta
    required property bool metaIsStale
    required property string amountText
    required property bool amountIsPositive
    required property string perMonthText
    required property var badges
    required property bool glyphHasCategory
    required property string glyphEmoji
    required property color glyphColor
    required property string glyphLucide
    required property int kindTint
    required property string chipName
    required property bool chipHasCategory
    required property string chipIcon
    required property color chipDotColor
    required property string chipAccessibleName
    required property string linkAccessibleName
    required property string editAccessibleName
    required property string stopAccessibleName
    required property bool isSelected
    required property bool showsDivider

    signal linkRequested(string seriesId)
    signal editRequested(string seriesId)
    signal stopRequested(string seriesId)

    objectName: "recurring-series-row"
    implicitHeight: row.implicitHeight
    implicitWidth: row.implicitWidth

    PageRow {
        id: row

        width: root.width
        title: root.title
        subtitle: root.meta
        subtitleFont: root.metaIsStale ? Theme.manrope(RecurringTreemapMetrics.rowStaleMetaSize, Font.Bold)
                                       : Theme.manrope(PageMetrics.rowSubtitleSize, Font.Normal)
        subtitleColor: root.metaIsStale ? Theme.page.toneColor(PageTone.Warning) : Theme.page.tertiaryText
        isSelected: root.isSelected
        showsDivider: root.showsDivider
        hasTrailingSubtitle: root.perMonthText !== ""
        hasExtra: true

        leading: Item {
            implicitWidth: PageMetrics.badgeSize
            implicitHeight: PageMetrics.badgeSize
            width: implicitWidth
            height: implicitHeight

            PageRowEmoji {
                visible: root.glyphHasCategory
                emoji: root.glyphEmoji
                color: RecurringPalette.tintOr(root.kindTint, root.glyphColor)
            }

            PageRowIcon {
                visible: !root.glyphHasCategory
                lucide: root.glyphLucide
                tone: PageTone.Muted
            }
        }

        titleAccessory: Row {
            visible: root.badges.length > 0
            spacing: RecurringTreemapMetrics.badgeSpacing

            Repeater {
                model: root.badges

                delegate: RecurringRowBadge {
                    required property var modelData

                    anchors.verticalCenter: parent?.verticalCenter
                    objectName: modelData.isDrift ? "recurring-drift-chip" : "recurring-status-badge"
                    text: modelData.text
                    tone: modelData.tone
                    lucide: modelData.lucide
                    flipsIcon: modelData.flipsIcon
                    tooltip: modelData.tooltip
                }
            }
        }

        trailing: Text {
            objectName: "recurring-series-amount"
            text: root.amountText
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: root.amountIsPositive ? Theme.page.positive : Theme.page.ink
            font: row.trailingFont
        }

        trailingSubtitle: Text {
            visible: root.perMonthText !== ""
            text: root.perMonthText
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: Theme.page.tertiaryText
            font: Theme.displayFontSized(Theme.Title2, RecurringTreemapMetrics.rowPerMonthSize / PageMetrics.displayDrawnScale,
                                         Font.Normal, true)
        }

        extra: Item {
            width: parent?.width ?? 0
            height: Math.max(chip.height, actions.height)

            RecurringCategoryChip {
                id: chip

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, parent.width - actions.width - RecurringTreemapMetrics.rowExtraSpacing))
                rows: root.rows
                rowIndex: root.index
                name: root.chipName
                hasCategory: root.chipHasCategory
                emoji: root.chipIcon
                dotColor: RecurringPalette.tintOr(root.kindTint, root.chipDotColor)
                accessibleName: root.chipAccessibleName
            }

            Row {
                id: actions

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: RecurringTreemapMetrics.rowActionSpacing

                RecurringRowAction {
                    objectName: "recurring-link-button"
                    visible: root.rows !== null && root.rows.canEdit
                    lucide: "link-2"
                    iconSize: RecurringTreemapMetrics.rowActionIconSize
                    label: root.rows.linkLabel
                    accessibleName: root.linkAccessibleName
                    hoverColor: Theme.page.info
                    onClicked: root.linkRequested(root.seriesId)
                }

                RecurringRowAction {
                    objectName: "recurring-edit-button"
                    lucide: "pencil"
                    iconSize: RecurringTreemapMetrics.rowActionIconSize
                    label: root.rows.editLabel
                    accessibleName: root.editAccessibleName
                    hoverColor: Theme.page.ink
                    onClicked: root.editRequested(root.seriesId)
                }

                RecurringRowAction {
                    objectName: "recurring-stop-button"
                    visible: root.rows !== null && root.rows.canEdit
                    lucide: "x-circle"
                    iconSize: RecurringTreemapMetrics.rowStopIconSize
                    label: root.rows.stopLabel
                    accessibleName: root.stopAccessibleName
                    hoverColor: Theme.page.toneColor(PageTone.Negative)
                    onClicked: root.stopRequested(root.seriesId)
                }
            }
        }
    }
}
