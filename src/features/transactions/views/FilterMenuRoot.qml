pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

// The first level of the filter dropdown: the rows that open the account, category, tag, date
// and type submenus with their counts, "Transfers only" and, while anything narrows the page,
// "Reset all".
Column {
    id: root

    required property FilterMenuModel menu
    required property Component accountsContent
    required property Component categoriesContent
    required property Component tagsContent
    required property Component dateContent
    required property Component typeContent

    objectName: "transactionsFilterMenu"
    width: LedgerMetrics.filterRootWidth

    Text {
        width: root.width
        leftPadding: LedgerMetrics.pickerPadding
        topPadding: LedgerMetrics.pickerEntryPadding
        bottomPadding: LedgerMetrics.pickerEntryPadding
        text: qsTr("Filter by")
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.tracked(Theme.manrope(LedgerMetrics.chipNameSize, Font.Medium), LedgerMetrics.filterHeaderTracking, true)
        Accessible.role: Accessible.Heading
    }

    FilterSubmenuRow {
        width: root.width
        icon: "wallet"
        title: qsTr("Account")
        count: root.menu.accountCount
        content: root.accountsContent
    }

    FilterSubmenuRow {
        width: root.width
        icon: "tag"
        title: qsTr("Category")
        count: root.menu.categoryCount
        content: root.categoriesContent
    }

    FilterSubmenuRow {
        width: root.width
        icon: "tag"
        title: qsTr("Tags")
        count: root.menu.tagCount
        content: root.tagsContent
    }

    FilterSubmenuRow {
        width: root.width
        icon: "calendar"
        title: qsTr("Date")
        count: root.menu.dateCount
        content: root.dateContent
    }

    FilterSubmenuRow {
        width: root.width
        icon: "info"
        title: qsTr("Type")
        count: root.menu.typeCount
        content: root.typeContent
    }

    PickerMenuRow {
        objectName: "filterTransfersOnly"
        width: root.width
        rowHeight: LedgerMetrics.filterRowHeight
        Accessible.name: qsTr("Transfers only")
        Accessible.checkable: true
        Accessible.checked: root.menu.transfersOnly
        onAction: root.menu.toggleTransfersOnly()

        FilterRowLabel {
            anchors.left: parent.left
            anchors.right: check.left
            anchors.rightMargin: LedgerMetrics.summarySpacing
            anchors.verticalCenter: parent.verticalCenter
            icon: "repeat"
            title: qsTr("Transfers only")
        }

        LucideIcon {
            id: check

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: LedgerMetrics.headerIcon
            color: Theme.accent
            opacity: root.menu.transfersOnly ? 1 : 0
        }
    }

    FilterSeparator {
        visible: root.menu.hasActiveFilters
        width: root.width
    }

    PickerMenuRow {
        objectName: "filterResetAll"
        visible: root.menu.hasActiveFilters
        width: root.width
        rowHeight: LedgerMetrics.filterRowHeight
        Accessible.name: qsTr("Reset all")
        onAction: {
            root.menu.reset();
            DropdownPresenter.dismiss();
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Reset all")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
        }
    }
}
