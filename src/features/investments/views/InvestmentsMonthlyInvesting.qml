pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The month of investing: what went in and out, dividends, fees and the market's part, this
// month or the last; a placeholder until the first month arrives, nothing for a month without
// investing, dimmed while another month loads.
Column {
    id: section

    required property InvestmentsPageModel model
    readonly property var values: section.model.month.values

    visible: section.values.state !== InvestmentsPageModel.MonthHidden

    Item {
        width: section.width
        height: InvestmentsMetrics.listHeaderTopPadding
    }

    Rectangle {
        id: placeholder

        visible: section.values.state === InvestmentsPageModel.MonthLoading
        width: section.width
        height: InvestmentsMetrics.monthPlaceholderHeight
        radius: Kit.cardRadius
        color: Theme.page.placeholder

        PagePulse {
            target: placeholder
            low: 0.5
            duration: 1
        }
    }

    Column {
        objectName: "investments.monthlyInvesting"
        visible: section.values.state === InvestmentsPageModel.MonthShown
        width: section.width
        opacity: section.values.isSwitching ? InvestmentsMetrics.switchingOpacity : 1

        Behavior on opacity {
            NumberAnimation {
                duration: Kit.hoverDuration
                easing.type: Easing.OutCubic
            }
        }

        Item {
            width: section.width
            height: Math.max(InvestmentsMetrics.monthHeaderMinHeight, toggle.implicitHeight)

            Text {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - toggle.width - InvestmentsMetrics.rowInnerSpacing
                text: section.values.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.page.secondaryText
                font: Theme.tracked(Theme.manrope(InvestmentsMetrics.noteTextSize, Font.Black), InvestmentsMetrics.monthTitleTracking)
            }

            SegmentedToggle {
                id: toggle

                objectName: "investments.monthToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                options: [{ value: false, label: qsTr("This month") }, { value: true, label: qsTr("Last month") }]
                selection: section.values.isLastMonth
                onSelected: value => section.model.chooseLastMonth(value)
            }
        }

        Text {
            width: section.width
            topPadding: InvestmentsMetrics.noteBottomPadding
            bottomPadding: InvestmentsMetrics.monthNoteBottomPadding
            text: qsTr("Kept out of your budget. Money you add counts as savings, not spending.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.page.tertiaryText
            font: Theme.manrope(InvestmentsMetrics.noteTextSize, Font.Normal)
        }

        Rectangle {
            width: section.width
            height: Kit.hairlineWidth
            color: Theme.page.hairline
        }

        Grid {
            id: grid

            columns: 2
            width: section.width

            Repeater {
                model: section.model.monthTiles

                Item {
                    id: tile

                    required property string key
                    required property string value
                    required property string hint
                    required property bool isNegative
                    required property bool isLeft
                    required property bool isTopRow

                    width: grid.width / 2
                    height: cell.implicitHeight

                    Column {
                        id: cell

                        x: tile.isLeft ? 0 : InvestmentsMetrics.tileLeadingInset
                        width: tile.width - (tile.isLeft ? InvestmentsMetrics.tileTrailingInset : InvestmentsMetrics.tileLeadingInset)
                        topPadding: InvestmentsMetrics.tilePaddingV
                        bottomPadding: InvestmentsMetrics.tilePaddingV
                        spacing: InvestmentsMetrics.rowTextSpacing

                        Text {
                            text: tile.key.toUpperCase()
                            textFormat: Text.PlainText
                            color: Theme.page.secondaryText
                            font: Theme.tracked(Theme.manrope(InvestmentsMetrics.captionSize, Font.Black), InvestmentsMetrics.captionTracking)
                        }

                        Text {
                            width: cell.width
                            text: tile.value
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            fontSizeMode: Text.HorizontalFit
                            minimumPointSize: font.pointSize * 0.7
                            color: tile.isNegative ? Theme.page.negativeText : Theme.page.ink
                            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.tileValueSize / InvestmentsMetrics.displayDrawnScale,
                                                         Font.DemiBold, true)
                        }

                        Text {
                            width: cell.width
                            text: tile.hint
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            color: Theme.page.tertiaryText
                            font: Theme.manrope(InvestmentsMetrics.captionSize, Font.Normal)
                        }
                    }

                    Rectangle {
                        visible: tile.isLeft
                        x: tile.width - width
                        width: Kit.hairlineWidth
                        height: tile.height
                        color: Theme.page.hairline
                    }

                    Rectangle {
                        visible: tile.isTopRow
                        y: tile.height - height
                        width: tile.width
                        height: Kit.hairlineWidth
                        color: Theme.page.hairline
                    }
                }
            }
        }
    }
}
