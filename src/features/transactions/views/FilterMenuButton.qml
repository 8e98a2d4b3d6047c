pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Transactions

// The funnel at the end of the header's search field: it opens the filter dropdown, or closes
// it when it is open, and shows in the accent colour while anything narrows the page.
// The dropdown's parts are components the presenter makes in its own window, which Qt 6.4
// refuses to make bound; they reach the menu through this file's ids.
// qmllint disable unqualified
T.AbstractButton {
    id: button

    required property FilterMenuModel menu

    objectName: "transactionsFilterButton"
    hoverEnabled: true
    implicitWidth: LedgerMetrics.filterTriggerSize
    implicitHeight: LedgerMetrics.filterTriggerSize
    scale: hovered ? LedgerMetrics.filterTriggerHoverScale : 1
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Filter transactions")
    onClicked: DropdownPresenter.present(rootContent, anchor, false, DropdownAlignment.Trailing, 0, 0,
                                         LedgerMetrics.dropdownGap, LedgerMetrics.dropdownInset, LedgerMetrics.dropdownRadius, false)

    Behavior on scale {
        enabled: !Theme.reduceMotion

        NumberAnimation {
            duration: LedgerMetrics.headerHoverDuration
            easing.type: Easing.OutCubic
        }
    }

    background: Rectangle {
        radius: LedgerMetrics.headerButtonRadius
        color: button.hovered ? Theme.surface : Theme.cardFill
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline

        ScreenAnchorReader {
            anchors.fill: parent
            anchor: anchor
        }
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: "funnel"
            size: LedgerMetrics.headerIcon
            color: button.menu.hasActiveFilters ? Theme.accent : (button.hovered ? Theme.textPrimary : Theme.textSecondary)
        }
    }

    ScreenAnchor {
        id: anchor
    }

    Component {
        id: rootContent

        FilterMenuRoot {
            menu: button.menu
            accountsContent: accounts
            categoriesContent: categories
            tagsContent: tags
            dateContent: dates
            typeContent: types
        }
    }

    Component {
        id: accounts

        FilterChecklist {
            id: accountList

            list: button.menu.checklist("accounts", accountList)
        }
    }

    Component {
        id: categories

        FilterChecklist {
            id: categoryList

            list: button.menu.checklist("categories", categoryList)
        }
    }

    Component {
        id: tags

        FilterChecklist {
            id: tagList

            list: button.menu.checklist("tags", tagList)
        }
    }

    Component {
        id: dates

        FilterDateMenu {
            menu: button.menu
        }
    }

    Component {
        id: types

        FilterTypeMenu {
            menu: button.menu
        }
    }
}
