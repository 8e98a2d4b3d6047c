pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// Every design-kit component in its states, on the shell background, for renders in light and
// dark: render --qml Fenlark.Ui.KitGalleryPage --size 1280x1560 --theme dark --out kit.png
PremiumShellBackground {
    id: page

    component SectionTitle: Text {
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.tracked(Theme.textFont(Theme.Caption, Font.Bold), 1.2, true)
    }

    component Caption: Text {
        textFormat: Text.PlainText
        color: Theme.desktop.textMuted
        font: Theme.manrope(11, Font.Medium)
    }

    component Panel: Rectangle {
        default property alias body: inner.data

        width: 400
        implicitHeight: inner.implicitHeight + 32
        radius: 14
        color: Theme.background
        border.width: 1
        border.color: Theme.hairline

        Column {
            id: inner

            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
        }
    }

    implicitWidth: 1280
    implicitHeight: 1560

    Grid {
        x: 24
        y: 24
        columns: 3
        columnSpacing: 20
        rowSpacing: 20

        Panel {
            SectionTitle { text: "Confirmation sheet" }

            Rectangle {
                width: parent.width
                height: sheetA.implicitHeight
                radius: Kit.confirmSheetRadius
                color: Theme.background
                border.width: 1
                border.color: Theme.hairline

                PremiumSheetGrabber { width: parent.width }

                PremiumConfirmSheetContent {
                    id: sheetA

                    width: parent.width
                    title: "Roll back this import?"
                    message: "The 214 transactions from this file will be deleted. Balances are recalculated."
                    actions: [
                        PremiumConfirmAction {
                            title: "Delete imported transactions"
                            style: PremiumConfirmAction.Destructive
                        }
                    ]
                }
            }

            Rectangle {
                width: parent.width
                height: sheetB.implicitHeight
                radius: Kit.confirmSheetRadius
                color: Theme.background
                border.width: 1
                border.color: Theme.hairline

                PremiumConfirmSheetContent {
                    id: sheetB

                    width: parent.width
                    title: "Already connected"
                    actions: [
                        PremiumConfirmAction {
                            title: "Schedule Deletion"
                            style: PremiumConfirmAction.Primary
                        },
                        PremiumConfirmAction {
                            title: "Keep both"
                        }
                    ]
                }
            }
        }

        Panel {
            SectionTitle { text: "Pills, badges and list headers" }

            Flow {
                width: parent.width
                spacing: 8

                PremiumPill { text: "Needs review"; tint: Theme.warning }
                PremiumPill { text: "Synced"; tint: Theme.positive }
                PremiumPill { text: "Filled"; tint: Theme.onAccent; fill: Theme.accent; hasFill: true }
                PremiumIconBadge { symbol: "wallet"; tint: Theme.accent }
                PremiumIconBadge { symbol: "triangle-alert"; tint: Theme.negative }
                CategoryIconBadge { icon: "🛒"; color: Theme.accent; size: 28 }
                CategoryIconBadge { color: Theme.positive; size: 28 }
            }

            Flow {
                width: parent.width
                spacing: 8

                CategoryPill { name: "Groceries"; icon: "🛒"; colorText: " #16A34A "; fallbackTint: Theme.accent }
                CategoryPill { name: "Rent"; colorText: "7C3AED"; fallbackTint: Theme.accent }
                CategoryPill { name: "Five digits"; colorText: "7C3AE"; fallbackTint: Theme.textSecondary }
                CategoryPill {
                    name: "Subscriptions and streaming services"
                    icon: "📺"
                    colorText: "#DB2777"
                    fallbackTint: Theme.accent
                    maximumNameWidth: 120
                }
            }

            ListSectionHeader {
                width: parent.width
                title: "Upcoming bills"

                Text {
                    text: "$1,240.00"
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                }
            }

            Row {
                spacing: 4

                ListFilterPill { text: "All"; count: 1234; tint: Theme.textSecondary; isSelected: true }
                ListFilterPill { text: "Flagged"; count: 0; tint: Theme.textSecondary }
                ListFilterPill { text: "Income"; tint: Theme.positive }
            }
        }

        Panel {
            SectionTitle { text: "Detail navigation bar" }

            Caption { text: "panel root, close button" }
            PremiumDetailNavBar {
                width: parent.width
                title: "Notifications"
                panelDepth: 1
                canClosePanel: true
                trailing: [PremiumSheetActionMenuLabel {}]
            }

            Caption { text: "pushed inside a panel: back" }
            PremiumDetailNavBar {
                width: parent.width
                title: "Category detail with a title that is long enough to be cut"
                panelDepth: 1
                isPushed: true
                canClosePanel: true
                trailing: [PremiumSheetActionMenuLabel { hovered: true }]
            }

            Caption { text: "outside any panel: canvas background" }
            PremiumDetailNavBar {
                width: parent.width
                title: "Settings"
                panelDepth: 0
            }

            Caption { text: "panel root under a panel header: no bar" }
            PremiumDetailNav {
                width: parent.width
                height: implicitHeight
                title: "Hidden"
                panelDepth: 1
                headerProvided: true
                canClosePanel: true

                Text {
                    text: "Content starts at the top."
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Footnote)
                }
            }
        }

        Panel {
            SectionTitle { text: "Labels and surfaces" }

            PremiumSectionLabel { text: "Account details" }
            PremiumErrorLabel { message: "The amount must be greater than zero." }

            Row {
                spacing: 12

                PremiumGlassIconButton { symbol: "chevron-left" }
                PremiumGlassIconButton { symbol: "x" }
                PremiumGlassIconButton { symbol: "x"; enabled: false }
            }

            Item {
                width: parent.width
                height: 56

                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: Theme.cardFill
                }

                PremiumHairlineBorder {
                    anchors.fill: parent
                    cornerRadius: 12
                }

                Caption {
                    anchors.centerIn: parent
                    text: "card with hairline border"
                }
            }

            Item {
                width: parent.width
                height: 44

                Caption {
                    anchors.centerIn: parent
                    text: "44-point bar with a bottom rule"
                }

                PanelHairline {
                    anchors.bottom: parent.bottom
                    width: parent.width
                }
            }

            SectionTitle { text: "Field box" }

            PremiumFieldBox {
                width: parent.width

                Text {
                    text: "Chase Sapphire"
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline)
                }
            }

            PremiumFieldBox {
                width: parent.width
                minHeight: Kit.fieldBoxTallMinHeight

                Text {
                    text: "$12,480.00"
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.displayFont(Theme.Title2, Font.Bold, true)
                }
            }
        }

        Panel {
            SectionTitle { text: "Form header and footer" }

            Rectangle {
                width: parent.width
                height: formColumn.implicitHeight
                color: Theme.panelBackground
                radius: 12
                clip: true

                Column {
                    id: formColumn

                    width: parent.width

                    PremiumFormHeader {
                        width: parent.width
                        title: "Edit account"
                        subtitle: "Chase · Checking ••4821"
                        showsBack: true

                        PremiumPill { text: "Linked"; tint: Theme.positive }
                    }

                    PremiumFormHeader {
                        width: parent.width
                        title: "New category"
                    }

                    PremiumFormFooter {
                        width: parent.width
                        primaryTitle: "Save changes"
                        cancelTitle: "Cancel"
                    }

                    PremiumFormFooter {
                        width: parent.width
                        primaryTitle: "Saving"
                        cancelTitle: "Cancel"
                        isSaving: true
                    }

                    PremiumFormFooter {
                        width: parent.width
                        primaryTitle: "Unused"
                        cancelTitle: "Close"
                        showsPrimary: false
                    }
                }
            }
        }

        Panel {
            SectionTitle { text: "Edit-form labels and chips" }

            EditFieldLabel { text: "Amount" }

            RowLayout {
                width: parent.width
                spacing: 8

                EditChipLabel { Layout.fillWidth: true; symbol: "split"; text: "Split" }
                EditChipLabel { Layout.fillWidth: true; symbol: "split"; text: "Edit Split"; active: true }
                EditChipLabel { Layout.fillWidth: true; symbol: "undo-2"; text: "Convert"; busy: true }
            }

            EditFieldLabel { text: "Tags" }

            EditChipFlowLayout {
                width: parent.width
                spacing: Kit.editChipFlowSpacing

                Repeater {
                    model: ["Vacation", "Reimbursable", "Tax 2025", "Shared", "Gift", "Work trip", "Kids"]

                    PremiumPill {
                        required property string modelData

                        text: modelData
                        tint: Theme.accent
                    }
                }
            }

            SectionTitle { text: "Flow layout" }

            FlowLayout {
                width: parent.width
                spacing: 20
                lineSpacing: 6

                Repeater {
                    model: ["Mark all reviewed", "Create rule", "Split evenly", "Undo", "Open account"]

                    TextAction {
                        required property string modelData

                        text: modelData
                    }
                }
            }
        }

        Panel {
            SectionTitle { text: "List header, hero card and rows" }

            DesktopListSectionHeader {
                width: parent.width
                title: "Holdings"
                topPadding: 8

                TextAction { text: "See all" }
            }

            HeroCard {
                width: parent.width

                Column {
                    spacing: 4

                    Caption { text: "NET WORTH" }

                    Text {
                        text: "$248,310.55"
                        textFormat: Text.PlainText
                        color: Theme.desktop.textPrimary
                        font: Theme.displayFontSized(Theme.Title, 30 / 0.82, Font.Bold, true)
                    }
                }
            }

            ListRowButton {
                width: parent.width
                isSelected: true
                minHeight: 44

                Row {
                    spacing: 10

                    RowIcon { symbol: "trending-up"; tint: Theme.desktop.positive }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Selected row"
                        textFormat: Text.PlainText
                        color: Theme.desktop.textPrimary
                        font: Theme.manrope(13, Font.DemiBold)
                    }
                }
            }

            ListRowButton {
                width: parent.width

                Row {
                    spacing: 10

                    RowIcon { symbol: "circle-alert"; tint: Theme.desktop.warning; fill: Theme.desktop.warningBright }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Row at rest"
                        textFormat: Text.PlainText
                        color: Theme.desktop.textPrimary
                        font: Theme.manrope(13, Font.DemiBold)
                    }
                }
            }

            InvestmentsPanelHeader {
                width: parent.width
                title: "Vanguard Brokerage"
                subtitle: "Taxable · 12 holdings · updated 3 minutes ago, prices may be delayed by up to fifteen minutes"
                backLabel: "Back to accounts"

                PanelIconButton { symbol: "refresh-cw"; label: "Refresh" }
            }

            InvestmentsPanelHeader {
                width: parent.width
                title: "Holding"
            }
        }

        Panel {
            SectionTitle { text: "Filter pill, segmented toggle, text action" }

            Row {
                spacing: 4

                FilterPill { text: "All"; count: 1234; isSelected: true }
                FilterPill { text: "Household"; count: 0 }
                FilterPill { text: "Private"; tone: Theme.desktop.accentText }
            }

            SegmentedToggle {
                options: [{ value: "1M", label: "1M" }, { value: "3M", label: "3M" }, { value: "1Y", label: "1Y" },
                    { value: "ALL", label: "All", accessibilityLabel: "All time" }]
                selection: "1Y"
            }

            SegmentedToggle {
                width: parent.width
                bare: true
                options: [{ value: 0, label: "Allocation" }, { value: 1, label: "Holdings" },
                    { value: 2, label: "Activity" }]
                selection: 0
            }

            SegmentedToggle {
                options: [{ value: "a", label: "No match" }, { value: "b", label: "selected" }]
                selection: "none"
            }

            Row {
                spacing: 16

                TextAction { text: "Reconnect" }
                TextAction { text: "Syncing"; isBusy: true }
                TextAction { text: "Bold 15"; size: 15; weight: Font.Bold }
            }
        }

        Panel {
            SectionTitle { text: "Allocation ring" }

            AllocationRing {
                width: parent.width
                slices: [{ kind: "stocks", color: "#3B82F6", weight: 54 }, { kind: "funds", color: "#14B8A6", weight: 22 },
                    { kind: "bonds", color: "#A855F7", weight: 11 }, { kind: "cash", color: "#22C55E", weight: 8 },
                    { kind: "crypto", color: "#F97316", weight: 4 }, { kind: "other", color: "#EC4899", weight: 0.2 },
                    { kind: "unpriced", weight: 0.8 }]
            }

            Row {
                spacing: 8

                AllocationRing {
                    width: (parent.parent.width - 8) / 2
                    activeKind: "funds"
                    slices: [{ kind: "stocks", color: "#3B82F6", weight: 60 }, { kind: "funds", color: "#14B8A6", weight: 30 },
                        { kind: "cash", color: "#22C55E", weight: 10 }]
                }

                AllocationRing {
                    width: (parent.parent.width - 8) / 2
                    slices: []
                }
            }

            Caption { text: "active kind funds (others faded) · placeholder" }
        }
    }
}
