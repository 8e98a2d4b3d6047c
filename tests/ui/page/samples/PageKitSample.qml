pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The page kit with sample values, for looking at both schemes:
// render --qml tests/ui/page/samples/PageKitSample.qml --size 1100x900 --theme dark --out kit.png
Rectangle {
    id: sample

    property string range: "3M"

    color: Theme.page.surface

    Row {
        x: 32
        y: 24
        spacing: 48

        Column {
            width: 460
            spacing: 18

            PageSection {
                width: parent.width
                title: "Upcoming"
                trailingText: "$1,240"
                actionLabel: "See all"

                PageRow {
                    width: parent.width
                    interactive: true
                    isSelected: true
                    title: "Rent"
                    subtitle: "Due Mar 28 · monthly"
                    trailingText: "$1,050.00"
                    chevron: true
                    showsDivider: true
                    leading: PageRowIcon { lucide: "home"; tone: PageTone.Muted }
                }
                PageRow {
                    width: parent.width
                    title: "Spotify Premium with a very long name that must be cut at the end"
                    subtitle: "Mar 30"
                    trailingText: "$11.99"
                    trailingSubtitleText: "in 3 days"
                    showsDivider: true
                    leading: PageRowEmoji { emoji: "🎧" }
                }
                PageRow {
                    width: parent.width
                    title: "Groceries"
                    trailingText: "$412.80"
                    trailingSubtitleText: "of $500"
                    hasExtra: true
                    showsDivider: true
                    leading: PageRowEmoji { color: "#10B981" }
                    extra: PagePaceBar {
                        width: 300
                        value: 412.8
                        max: 500
                        label: "Groceries"
                        valueText: "$412.80 of $500"
                    }
                }
                PageRow {
                    width: parent.width
                    isSelected: true
                    title: "Selected, not interactive"
                    trailingText: "$0.00"
                    leading: PageRowEmoji {}
                }
                PageMessageRow {
                    width: parent.width
                    text: "Nothing else due in the next 30 days."
                }
            }

            PageSection {
                width: parent.width
                title: "Pace bars"
                topPadding: 8

                Column {
                    width: parent.width
                    spacing: 10

                    PagePaceBar { width: parent.width; value: 40; max: 100 }
                    PagePaceBar { width: parent.width; value: 90; max: 100 }
                    PagePaceBar { width: parent.width; value: 101; max: 100 }
                    PagePaceBar { width: parent.width; value: 1; max: 100 }
                    PagePaceBar { width: parent.width; value: 50; max: 0 }
                    PagePaceBar { width: parent.width; value: 30; max: 100; tone: PageTone.Muted }
                }
            }

            PageSection {
                width: parent.width
                title: "Loading"
                topPadding: 8

                Column {
                    width: parent.width
                    spacing: 8

                    PageSkeletonBlock { width: 180; blockHeight: 14; blockRadius: 7 }
                    PageSkeletonBlock { blockHeight: 10; blockRadius: 5 }
                }
            }
        }

        Column {
            width: 520
            spacing: 22

            Row {
                spacing: 12

                PageRowIcon { lucide: "alert-triangle"; tone: PageTone.Negative }
                PageRowIcon { lucide: "clock"; tone: PageTone.Warning }
                PageRowIcon { lucide: "piggy-bank"; tone: PageTone.Positive }
                PageRowIcon { lucide: "sparkles"; tone: PageTone.Muted }
                PageRowEmoji { emoji: "🛒" }
                PageRowEmoji { color: "#6366F1" }
                PageRowEmoji {}
                PageLinkButton { anchors.verticalCenter: parent.verticalCenter; text: "Review budget" }
            }

            PageFilterPillGroup {
                PageFilterPill { text: "All"; count: 24; isSelected: true }
                PageFilterPill { text: "Needs review"; count: 3; tone: PageTone.Warning }
                PageFilterPill { text: "Income"; tone: PageTone.Positive }
                PageFilterPill { text: "Over"; count: 0; tone: PageTone.Negative }
            }

            PageSegmentedToggle {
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

                PageHeroStat {
                    width: 220
                    label: "Safe to spend"
                    value: "$4,218.55"
                }
                PageHeroStat {
                    width: 120
                    label: "Budget used"
                    value: "62%"
                    size: PageHeroStat.Size.Medium
                    color: Theme.page.toneColor(PageTone.Warning)
                }
            }

            Row {
                spacing: 40

                PageHeroStat {
                    width: 150
                    label: "Too wide"
                    value: "$1,234,567.89"
                }
                PageHeroStat {
                    width: 200
                    label: "Net"
                    value: "−$310.20"
                    size: PageHeroStat.Size.Medium
                    color: Theme.page.toneColor(PageTone.Negative)
                    alignment: Qt.AlignRight
                }
            }

            PageSection {
                width: parent.width
                title: "Section with top padding 40"
                topPadding: 40
                trailingText: "12"

                PageMessageRow {
                    width: parent.width
                    text: "Header band sits 40 points down."
                    weight: Font.DemiBold
                    showsDivider: true
                }
            }
        }
    }
}
