pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Dashboard

// The dashboard component kit with sample values, for looking at both schemes:
// render --qml tests/features/dashboard/kit/samples/DashKitSample.qml --size 1100x900 --theme dark --out kit.png
Rectangle {
    id: sample

    property string range: "3M"

    color: DashPalette.dashSurfaceColor

    Row {
        x: 32
        y: 24
        spacing: 48

        Column {
            width: 460
            spacing: 18

            DashSection {
                width: parent.width
                title: "Upcoming"
                trailingText: "$1,240"
                actionLabel: "See all"

                DashRow {
                    width: parent.width
                    interactive: true
                    isSelected: true
                    title: "Rent"
                    subtitle: "Due Mar 28 · monthly"
                    trailingText: "$1,050.00"
                    chevron: true
                    showsDivider: true
                    leading: DashRowIcon { lucide: "home"; tone: DashTone.Muted }
                }
                DashRow {
                    width: parent.width
                    title: "Spotify Premium with a very long name that must be cut at the end"
                    subtitle: "Mar 30"
                    trailingText: "$11.99"
                    trailingSubtitleText: "in 3 days"
                    showsDivider: true
                    leading: DashRowEmoji { emoji: "🎧" }
                }
                DashRow {
                    width: parent.width
                    title: "Groceries"
                    trailingText: "$412.80"
                    trailingSubtitleText: "of $500"
                    hasExtra: true
                    showsDivider: true
                    leading: DashRowEmoji { color: "#10B981" }
                    extra: DashPaceBar {
                        width: 300
                        value: 412.8
                        max: 500
                        label: "Groceries"
                        valueText: "$412.80 of $500"
                    }
                }
                DashRow {
                    width: parent.width
                    isSelected: true
                    title: "Selected, not interactive"
                    trailingText: "$0.00"
                    leading: DashRowEmoji {}
                }
                DashMessageRow {
                    width: parent.width
                    text: "Nothing else due in the next 30 days."
                }
            }

            DashSection {
                width: parent.width
                title: "Pace bars"
                topPadding: 8

                Column {
                    width: parent.width
                    spacing: 10

                    DashPaceBar { width: parent.width; value: 40; max: 100 }
                    DashPaceBar { width: parent.width; value: 90; max: 100 }
                    DashPaceBar { width: parent.width; value: 101; max: 100 }
                    DashPaceBar { width: parent.width; value: 1; max: 100 }
                    DashPaceBar { width: parent.width; value: 50; max: 0 }
                    DashPaceBar { width: parent.width; value: 30; max: 100; tone: DashTone.Muted }
                }
            }

            DashSection {
                width: parent.width
                title: "Loading"
                topPadding: 8

                Column {
                    width: parent.width
                    spacing: 8

                    DashSkeletonBlock { width: 180; blockHeight: 14; blockRadius: 7 }
                    DashSkeletonBlock { blockHeight: 10; blockRadius: 5 }
                    BurnDownChartLoading { width: parent.width }
                }
            }
        }

        Column {
            width: 520
            spacing: 22

            Row {
                spacing: 12

                DashRowIcon { lucide: "alert-triangle"; tone: DashTone.Negative }
                DashRowIcon { lucide: "clock"; tone: DashTone.Warning }
                DashRowIcon { lucide: "piggy-bank"; tone: DashTone.Positive }
                DashRowIcon { lucide: "sparkles"; tone: DashTone.Muted }
                DashRowEmoji { emoji: "🛒" }
                DashRowEmoji { color: "#6366F1" }
                DashRowEmoji {}
                DashLinkButton { anchors.verticalCenter: parent.verticalCenter; text: "Review budget" }
            }

            DashFilterPillGroup {
                DashFilterPill { text: "All"; count: 24; isSelected: true }
                DashFilterPill { text: "Needs review"; count: 3; tone: DashTone.Warning }
                DashFilterPill { text: "Income"; tone: DashTone.Positive }
                DashFilterPill { text: "Over"; count: 0; tone: DashTone.Negative }
            }

            DashSegmentedToggle {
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

                DashHeroStat {
                    width: 220
                    label: "Safe to spend"
                    value: "$4,218.55"
                }
                DashHeroStat {
                    width: 120
                    label: "Budget used"
                    value: "62%"
                    size: DashHeroStat.Size.Medium
                    color: DashPalette.toneColor(DashTone.Warning)
                }
            }

            Row {
                spacing: 40

                DashHeroStat {
                    width: 150
                    label: "Too wide"
                    value: "$1,234,567.89"
                }
                DashHeroStat {
                    width: 200
                    label: "Net"
                    value: "−$310.20"
                    size: DashHeroStat.Size.Medium
                    color: DashPalette.toneColor(DashTone.Negative)
                    alignment: Qt.AlignRight
                }
            }

            DashSection {
                width: parent.width
                title: "Section with top padding 40"
                topPadding: 40
                trailingText: "12"

                DashMessageRow {
                    width: parent.width
                    text: "Header band sits 40 points down."
                    weight: Font.DemiBold
                    showsDivider: true
                }
            }
        }
    }
}
