pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Dashboard

// The dashboard component kit with sample values, for looking at both schemes:
// render --qml tests/features/dashboard/kit/samples/DashKitSample.qml --size 1100x900 --theme dark --out kit.png
Rectangle {
    id: sample

    property string range: "3M"

    color: MacDashPalette.macDashSurfaceColor

    Row {
        x: 32
        y: 24
        spacing: 48

        Column {
            width: 460
            spacing: 18

            MacDashSection {
                width: parent.width
                title: "Upcoming"
                trailingText: "$1,240"
                actionLabel: "See all"

                MacDashRow {
                    width: parent.width
                    interactive: true
                    isSelected: true
                    title: "Rent"
                    subtitle: "Due Mar 28 · monthly"
                    trailingText: "$1,050.00"
                    chevron: true
                    showsDivider: true
                    leading: MacDashRowIcon { lucide: "home"; tone: MacDashTone.Muted }
                }
                MacDashRow {
                    width: parent.width
                    title: "Spotify Premium with a very long name that must be cut at the end"
                    subtitle: "Mar 30"
                    trailingText: "$11.99"
                    trailingSubtitleText: "in 3 days"
                    showsDivider: true
                    leading: MacDashRowEmoji { emoji: "🎧" }
                }
                MacDashRow {
                    width: parent.width
                    title: "Groceries"
                    trailingText: "$412.80"
                    trailingSubtitleText: "of $500"
                    hasExtra: true
                    showsDivider: true
                    leading: MacDashRowEmoji { color: "#10B981" }
                    extra: MacDashPaceBar {
                        width: 300
                        value: 412.8
                        max: 500
                        label: "Groceries"
                        valueText: "$412.80 of $500"
                    }
                }
                MacDashRow {
                    width: parent.width
                    isSelected: true
                    title: "Selected, not interactive"
                    trailingText: "$0.00"
                    leading: MacDashRowEmoji {}
                }
                MacDashMessageRow {
                    width: parent.width
                    text: "Nothing else due in the next 30 days."
                }
            }

            MacDashSection {
                width: parent.width
                title: "Pace bars"
                topPadding: 8

                Column {
                    width: parent.width
                    spacing: 10

                    MacDashPaceBar { width: parent.width; value: 40; max: 100 }
                    MacDashPaceBar { width: parent.width; value: 90; max: 100 }
                    MacDashPaceBar { width: parent.width; value: 101; max: 100 }
                    MacDashPaceBar { width: parent.width; value: 1; max: 100 }
                    MacDashPaceBar { width: parent.width; value: 50; max: 0 }
                    MacDashPaceBar { width: parent.width; value: 30; max: 100; tone: MacDashTone.Muted }
                }
            }

            MacDashSection {
                width: parent.width
                title: "Loading"
                topPadding: 8

                Column {
                    width: parent.width
                    spacing: 8

                    MacDashSkeletonBlock { width: 180; blockHeight: 14; blockRadius: 7 }
                    MacDashSkeletonBlock { blockHeight: 10; blockRadius: 5 }
                    MacBurnDownChartLoading { width: parent.width }
                }
            }
        }

        Column {
            width: 520
            spacing: 22

            Row {
                spacing: 12

                MacDashRowIcon { lucide: "alert-triangle"; tone: MacDashTone.Negative }
                MacDashRowIcon { lucide: "clock"; tone: MacDashTone.Warning }
                MacDashRowIcon { lucide: "piggy-bank"; tone: MacDashTone.Positive }
                MacDashRowIcon { lucide: "sparkles"; tone: MacDashTone.Muted }
                MacDashRowEmoji { emoji: "🛒" }
                MacDashRowEmoji { color: "#6366F1" }
                MacDashRowEmoji {}
                MacDashLinkButton { anchors.verticalCenter: parent.verticalCenter; text: "Review budget" }
            }

            MacDashFilterPillGroup {
                MacDashFilterPill { text: "All"; count: 24; isSelected: true }
                MacDashFilterPill { text: "Needs review"; count: 3; tone: MacDashTone.Warning }
                MacDashFilterPill { text: "Income"; tone: MacDashTone.Positive }
                MacDashFilterPill { text: "Over"; count: 0; tone: MacDashTone.Negative }
            }

            MacDashSegmentedToggle {
                options: [
                    { value: "1M", label: "1M" },
                    { value: "3M", label: "3M" },
                    { value: "1Y", label: "1Y" },
                    { value: "All", label: "All" }
                ]
                selection: sample.range
                accessibilityLabel: "Range"
                onSelected: (value) => sample.range = value
            }

            Row {
                spacing: 40

                MacDashHeroStat {
                    width: 220
                    label: "Safe to spend"
                    value: "$4,218.55"
                }
                MacDashHeroStat {
                    width: 120
                    label: "Budget used"
                    value: "62%"
                    size: MacDashHeroStat.Size.Medium
                    color: MacDashPalette.toneColor(MacDashTone.Warning)
                }
            }

            Row {
                spacing: 40

                MacDashHeroStat {
                    width: 150
                    label: "Too wide"
                    value: "$1,234,567.89"
                }
                MacDashHeroStat {
                    width: 200
                    label: "Net"
                    value: "−$310.20"
                    size: MacDashHeroStat.Size.Medium
                    color: MacDashPalette.toneColor(MacDashTone.Negative)
                    alignment: Qt.AlignRight
                }
            }

            MacDashSection {
                width: parent.width
                title: "Section with top padding 40"
                topPadding: 40
                trailingText: "12"

                MacDashMessageRow {
                    width: parent.width
                    text: "Header band sits 40 points down."
                    weight: Font.DemiBold
                    showsDivider: true
                }
            }
        }
    }
}
