pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.LedgerKit.Feed
import Fenlark.Accounts

// One account in the accounts page's side panel: the header bar with the account's controls, the
// balance with its notes and the trend with its ranges, and below them the scrolling activity:
// recorded values, the transactions by month and day, a loading placeholder or an empty note.
Item {
    id: root

    required property AccountPanelHost host
    property InstitutionLogoCatalog catalog: null
    // The assistant's ask-about button, where the assistant offers one, made with `model` set.
    property Component askAboutButton: null
    readonly property AccountDetailPanelModel model: root.host.detail

    signal closeRequested()
    // A row's category button: the page opens the model's picker under it.
    signal pickCategory(string transactionId, Item chip)

    objectName: "accounts-detail-panel"

    Component.onCompleted: root.model.setShown(true)
    Component.onDestruction: root.model.setShown(false)

    // The model resolves the rows' pill colours for the appearance it is told.
    Binding {
        target: root.model
        property: "isDark"
        value: Theme.dark
    }

    Rectangle {
        id: header

        width: root.width
        height: Math.max(AccountPanelMetrics.headerMinHeight, headerRow.implicitHeight + 2 * AccountPanelMetrics.headerPaddingV)
        color: AccountPanelPalette.headerBar

        Row {
            id: headerRow

            x: AccountPanelMetrics.headerPaddingH
            width: header.width - 2 * AccountPanelMetrics.headerPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: Kit.headerSpacing

            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, headerRow.width - controls.width - headerRow.spacing)
                leftPadding: AccountPanelMetrics.headerTitleInset
                text: root.model.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.manrope(AccountPanelMetrics.headerTitleSize, Font.DemiBold)
                color: AccountsPalette.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Row {
                id: controls

                anchors.verticalCenter: parent.verticalCenter
                spacing: AccountPanelMetrics.headerControlSpacing

                Rectangle {
                    objectName: "accounts-wallet-label"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.showsWalletLabel
                    width: wallet.implicitWidth + 2 * AccountPanelMetrics.walletPaddingH
                    height: wallet.implicitHeight + 2 * AccountPanelMetrics.walletPaddingV
                    radius: height / 2
                    color: AccountsPalette.surface
                    Controls.ToolTip.visible: walletHover.hovered
                    Controls.ToolTip.text: qsTr("Shared from Apple Wallet on a household member's iPhone. It updates when that iPhone opens Fenlark.")

                    HoverHandler {
                        id: walletHover
                    }

                    Text {
                        id: wallet

                        anchors.centerIn: parent
                        text: root.model.walletLabel
                        textFormat: Text.PlainText
                        font: Theme.manrope(AccountPanelMetrics.walletSize, Font.Medium)
                        color: AccountsPalette.inkSecondary
                    }
                }

                // The shared detail screen of the account, where its month is closed.
                AccountsButton {
                    objectName: "accounts-account-details"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Account details")
                    variant: AccountsButton.Outline
                    buttonHeight: AccountPanelMetrics.connectionHeight
                    labelPadding: AccountPanelMetrics.connectionPaddingH
                    fontSize: AccountPanelMetrics.connectionFontSize
                    weight: Font.Medium
                    cornerRadius: AccountPanelMetrics.connectionRadius
                    onClicked: root.host.openAccountDetail()
                }

                AccountsButton {
                    objectName: "accounts-manage-connection"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.showsManageConnection
                    text: qsTr("Manage connection")
                    variant: AccountsButton.Outline
                    buttonHeight: AccountPanelMetrics.connectionHeight
                    labelPadding: AccountPanelMetrics.connectionPaddingH
                    fontSize: AccountPanelMetrics.connectionFontSize
                    weight: Font.Medium
                    cornerRadius: AccountPanelMetrics.connectionRadius
                    onClicked: root.host.manageConnection()
                }

                PanelIconButton {
                    objectName: "accounts-edit-account"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.model.canEdit
                    symbol: "pencil"
                    label: qsTr("Edit account")
                    onClicked: root.host.edit()
                }

                // The assistant's button; an empty slot where the assistant offers none.
                ComponentSlot {
                    objectName: "accounts-ask-about-slot"
                    anchors.verticalCenter: parent.verticalCenter
                    component: root.askAboutButton
                    onItemChanged: {
                        if (item)
                            item.model = root.model;
                    }
                }

                WebMenu {
                    objectName: "accounts-account-menu"
                    anchors.verticalCenter: parent.verticalCenter
                    width: menuLabel.implicitWidth
                    height: menuLabel.implicitHeight
                    Accessible.name: qsTr("Account menu")
                    Controls.ToolTip.visible: menuLabel.hovered
                    Controls.ToolTip.text: qsTr("Account menu")

                    content: Component {
                        Column {
                            width: AccountPanelMetrics.menuWidth

                            Repeater {
                                model: root.model.menuItems

                                Column {
                                    id: menuEntry

                                    required property var modelData

                                    width: AccountPanelMetrics.menuWidth

                                    Rectangle {
                                        visible: menuEntry.modelData.separatorBefore
                                        width: parent.width
                                        height: Kit.hairlineWidth
                                        color: AccountsPalette.hairline
                                    }

                                    MenuItemRow {
                                        width: parent.width
                                        text: menuEntry.modelData.title
                                        isDestructive: menuEntry.modelData.destructive
                                        onAction: root.model.runMenu(menuEntry.modelData.value)
                                    }
                                }
                            }
                        }
                    }

                    PremiumSheetActionMenuLabel {
                        id: menuLabel
                    }
                }

                SidePanelCloseButton {
                    objectName: "accounts-panel-close"
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: root.closeRequested()
                }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Kit.hairlineWidth
            color: AccountsPalette.hairline
        }
    }

    Item {
        id: balance

        anchors.top: header.bottom
        width: root.width
        height: balanceColumn.implicitHeight + AccountPanelMetrics.balanceInset + AccountPanelMetrics.balanceBottomInset

        Column {
            id: balanceColumn

            x: AccountPanelMetrics.balanceInset
            y: AccountPanelMetrics.balanceInset
            width: balance.width - 2 * AccountPanelMetrics.balanceInset

            Item {
                width: parent.width
                height: Math.max(identity.implicitHeight, figures.implicitHeight)

                Row {
                    id: identity

                    width: parent.width - figures.width - Kit.rowSpacing
                    spacing: AccountPanelMetrics.identitySpacing

                    InstitutionIcon {
                        id: institutionIcon

                        y: AccountPanelMetrics.iconDrop
                        catalog: root.catalog
                        institution: root.model.institution
                        accountType: root.model.accountType
                        accountSubtype: root.model.accountSubtype
                        style: InstitutionIconModel.Detail
                    }

                    Column {
                        width: Math.max(0, identity.width - institutionIcon.width - identity.spacing)

                        Text {
                            objectName: "accounts-detail-name"
                            width: parent.width
                            text: root.model.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: Theme.manrope(AccountPanelMetrics.nameSize, Font.DemiBold)
                            color: AccountsPalette.ink
                        }

                        Text {
                            width: parent.width
                            text: root.model.subtitle
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font: Theme.manrope(AccountPanelMetrics.subtitleSize, Font.Normal)
                            color: AccountsPalette.inkSecondary
                        }
                    }
                }

                Column {
                    id: figures

                    anchors.right: parent.right

                    Text {
                        objectName: "accounts-detail-balance"
                        anchors.right: parent.right
                        text: root.model.balanceText
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        font: Theme.tracked(Theme.manrope(AccountPanelMetrics.figureSize, Font.DemiBold), AccountPanelMetrics.figureTracking)
                        color: AccountsPalette.ink
                    }

                    Text {
                        anchors.right: parent.right
                        visible: root.model.showsCreditBalance
                        text: qsTr("Credit balance")
                        textFormat: Text.PlainText
                        font: Theme.manrope(AccountPanelMetrics.noteSize, Font.Medium)
                        color: AccountsPalette.positive
                    }

                    Text {
                        anchors.right: parent.right
                        visible: root.model.showsLimitLine
                        text: root.model.limitLine
                        textFormat: Text.PlainText
                        font: Theme.manrope(AccountPanelMetrics.noteSize, Font.Normal)
                        color: AccountsPalette.inkSecondary
                    }
                }
            }

            // The card statement's details, for credit cards.
            Item {
                visible: root.model.isCreditCard
                width: parent.width
                height: visible ? AccountPanelMetrics.statementGap : 0
            }

            OptionalChild {
                active: root.model.isCreditCard && root.host.statement

                CardStatementSection {
                    objectName: "accounts-card-statement"
                    width: parent ? parent.width : 0
                    model: root.host.statement
                }
            }

            Text {
                visible: root.model.isLoan
                width: parent.width
                topPadding: AccountPanelMetrics.loanGap
                text: root.model.loanNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.manrope(AccountPanelMetrics.noteSize, Font.Normal)
                color: AccountsPalette.inkSecondary
            }

            Item {
                width: parent.width
                height: AccountPanelMetrics.trendGap
            }

            Rectangle {
                objectName: "accounts-trend-card"
                width: parent.width
                height: trendColumn.implicitHeight + 2 * AccountPanelMetrics.trendPadding
                radius: AccountPanelMetrics.trendRadius
                color: Qt.alpha(AccountsPalette.surface, AccountPanelMetrics.trendFillOpacity)
                border.width: Kit.hairlineWidth
                border.color: AccountsPalette.hairline
                clip: true

                Column {
                    id: trendColumn

                    x: AccountPanelMetrics.trendPadding
                    y: AccountPanelMetrics.trendPadding
                    width: parent.width - 2 * AccountPanelMetrics.trendPadding
                    spacing: AccountPanelMetrics.pillGap

                    AccountTrendChart {
                        width: parent.width
                        points: root.model.trendLine
                        xMax: Math.max(1, root.model.trendCount - 1)
                        yMin: root.model.trendMin
                        yMax: root.model.trendMax
                        isDebt: root.model.trendIsDebt
                        loading: root.model.trendLoading
                    }

                    Row {
                        spacing: AccountPanelMetrics.pillSpacing

                        Repeater {
                            model: root.model.ranges

                            AccountRangePill {
                                required property var modelData

                                title: modelData.key
                                isSelected: modelData.selected
                                onActivated: root.model.selectRange(modelData.key)
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Kit.hairlineWidth
            color: AccountsPalette.hairline
        }
    }

    Item {
        id: activity

        anchors.top: balance.bottom
        anchors.bottom: parent.bottom
        width: root.width

        OptionalChild {
            active: root.model.activity === AccountDetailPanelModel.Values

            Flickable {
                objectName: "accounts-activity-values"
                width: activity.width
                height: activity.height
                clip: true
                contentWidth: width
                contentHeight: valuesBlock.implicitHeight + AccountPanelMetrics.activityInset + AccountPanelMetrics.activityBottomInset
                boundsBehavior: Flickable.StopAtBounds
                Controls.ScrollBar.vertical: Controls.ScrollBar {}

                AccountValueBlock {
                    id: valuesBlock

                    x: AccountPanelMetrics.activityInset
                    y: AccountPanelMetrics.activityInset
                    width: activity.width - 2 * AccountPanelMetrics.activityInset
                    model: root.model
                    values: root.host.valueSection
                }
            }
        }

        OptionalChild {
            active: root.model.activity === AccountDetailPanelModel.Loading

            Column {
                id: placeholders

                objectName: "accounts-activity-loading"
                width: activity.width
                topPadding: AccountPanelMetrics.activityInset
                leftPadding: AccountPanelMetrics.activityInset
                rightPadding: AccountPanelMetrics.activityInset
                spacing: AccountPanelMetrics.placeholderSpacing

                PagePulse {
                    target: placeholders
                    low: 0.5
                    duration: 1
                }

                Repeater {
                    model: AccountPanelMetrics.placeholderCount

                    Rectangle {
                        width: placeholders.width - 2 * AccountPanelMetrics.activityInset
                        height: AccountPanelMetrics.placeholderHeight
                        radius: AccountPanelMetrics.placeholderRadius
                        color: Qt.alpha(AccountsPalette.surface, AccountPanelMetrics.placeholderFillOpacity)
                        border.width: Kit.hairlineWidth
                        border.color: AccountsPalette.hairline
                    }
                }
            }
        }

        OptionalChild {
            active: root.model.activity === AccountDetailPanelModel.InvestmentEmpty

            Flickable {
                objectName: "accounts-activity-investment-empty"
                width: activity.width
                height: activity.height
                clip: true
                contentWidth: width
                contentHeight: investmentColumn.implicitHeight + AccountPanelMetrics.activityInset + AccountPanelMetrics.activityBottomInset
                boundsBehavior: Flickable.StopAtBounds

                Column {
                    id: investmentColumn

                    x: AccountPanelMetrics.activityInset
                    y: AccountPanelMetrics.activityInset
                    width: activity.width - 2 * AccountPanelMetrics.activityInset
                    spacing: AccountPanelMetrics.groupSpacing

                    AccountValueBlock {
                        width: parent.width
                        model: root.model
                        values: root.host.valueSection
                    }

                    AccountEmptyNote {
                        anchors.horizontalCenter: parent.horizontalCenter
                        topPadding: AccountPanelMetrics.emptyNoteInset
                        bottomPadding: AccountPanelMetrics.emptyNoteInset
                    }
                }
            }
        }

        OptionalChild {
            active: root.model.activity === AccountDetailPanelModel.Empty

            Item {
                objectName: "accounts-activity-empty"
                width: activity.width
                height: Math.max(activity.height, AccountPanelMetrics.emptyMinHeight)

                AccountEmptyNote {
                    anchors.centerIn: parent
                }
            }
        }

        OptionalChild {
            active: root.model.activity === AccountDetailPanelModel.Transactions

            ListView {
                id: list

                objectName: "accounts-activity-transactions"
                width: activity.width
                height: activity.height
                clip: true
                leftMargin: AccountPanelMetrics.activityInset
                rightMargin: AccountPanelMetrics.activityInset
                topMargin: AccountPanelMetrics.activityInset
                bottomMargin: AccountPanelMetrics.activityBottomInset
                boundsBehavior: Flickable.StopAtBounds
                model: root.model.rows
                // Rows are made as they show, none ahead in the background: another account's
                // rows take away one still being made, and the view, let go, asked to cancel a row
                // past the list.
                cacheBuffer: 0
                Controls.ScrollBar.vertical: Controls.ScrollBar {}

                delegate: Item {
                    id: entry

                    required property int index
                    required property int kind
                    required property string label
                    required property string amountText
                    required property bool isInflow
                    required property string transactionId
                    required property var pills
                    required property bool isSplit
                    required property bool isFixed
                    required property bool opensPicker
                    required property string accessibleName
                    required property string chipAccessibleName
                    required property string amountAccessibleName

                    width: list.width - list.leftMargin - list.rightMargin
                    height: entry.kind === AccountDetailPanelModel.Month ? month.height
                          : entry.kind === AccountDetailPanelModel.Day ? day.height
                          : entry.kind === AccountDetailPanelModel.ValueBlock ? values.implicitHeight + AccountPanelMetrics.groupSpacing
                          : entry.kind === AccountDetailPanelModel.Footer ? footer.implicitHeight : row.implicitHeight

                    Component.onCompleted: {
                        if (entry.kind === AccountDetailPanelModel.Transaction)
                            root.model.rowAppeared(entry.transactionId);
                        else if (entry.kind === AccountDetailPanelModel.Footer)
                            root.model.footerAppeared();
                    }

                    AccountValueBlock {
                        id: values

                        visible: entry.kind === AccountDetailPanelModel.ValueBlock
                        width: parent.width
                        model: root.model
                    }

                    Text {
                        id: footer

                        visible: entry.kind === AccountDetailPanelModel.Footer
                        width: parent.width
                        topPadding: AccountPanelMetrics.footerPaddingV
                        bottomPadding: AccountPanelMetrics.footerPaddingV
                        horizontalAlignment: Text.AlignHCenter
                        text: entry.label
                        textFormat: Text.PlainText
                        font: Theme.manrope(AccountPanelMetrics.footerSize, Font.Normal)
                        color: AccountsPalette.inkSecondary
                    }

                    Item {
                        id: month

                        visible: entry.kind === AccountDetailPanelModel.Month
                        width: parent.width
                        // Months stand apart from the month before; the first sits at the top.
                        readonly property real gapAbove: entry.index === 0 ? 0 : AccountPanelMetrics.groupSpacing

                        height: monthLabel.implicitHeight + AccountPanelMetrics.monthGap + month.gapAbove

                        Text {
                            id: monthLabel

                            x: AccountPanelMetrics.monthInset
                            y: month.gapAbove
                            width: parent.width - monthTotal.implicitWidth - 2 * AccountPanelMetrics.monthInset - AccountPanelMetrics.rowPadding
                            text: entry.label
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: Theme.tracked(Theme.manrope(AccountPanelMetrics.monthSize, Font.DemiBold), AccountPanelMetrics.monthTracking)
                            color: AccountsPalette.ink
                            Accessible.role: Accessible.Heading
                            Accessible.name: entry.label
                        }

                        Text {
                            id: monthTotal

                            anchors.right: parent.right
                            anchors.rightMargin: AccountPanelMetrics.monthInset
                            anchors.baseline: monthLabel.baseline
                            text: entry.amountText
                            textFormat: Text.PlainText
                            font: Theme.manrope(AccountPanelMetrics.monthTotalSize, Font.Medium)
                            color: AccountsPalette.inkSecondary
                        }
                    }

                    Text {
                        id: day

                        visible: entry.kind === AccountDetailPanelModel.Day
                        width: parent.width
                        leftPadding: AccountPanelMetrics.dayInset
                        rightPadding: AccountPanelMetrics.dayInset
                        topPadding: AccountPanelMetrics.dayGap
                        bottomPadding: AccountPanelMetrics.dayInset + AccountPanelMetrics.dayRowGap
                        text: entry.label
                        textFormat: Text.PlainText
                        font: Theme.tracked(Theme.manrope(AccountPanelMetrics.daySize, Font.DemiBold), AccountPanelMetrics.dayTracking)
                        color: Qt.alpha(AccountsPalette.inkSecondary, AccountPanelMetrics.dayOpacity)
                    }

                    TransactionRow {
                        id: row

                        objectName: "accounts-transaction-row"
                        visible: entry.kind === AccountDetailPanelModel.Transaction
                        width: parent.width
                        density: TransactionRowLook.Compact
                        selection: TransactionRowLook.None
                        title: entry.label
                        isPending: false
                        accountName: ""
                        accountInline: false
                        note: ""
                        splitBreakdown: ""
                        tags: []
                        extraTagText: ""
                        pills: entry.pills
                        isSplit: entry.isSplit
                        isTransfer: entry.isFixed
                        amountText: entry.amountText
                        isInflow: entry.isInflow
                        isSelectable: true
                        isSelected: false
                        hasOpenQuestion: false
                        categoryWidth: TransactionFeedMetrics.categoryWideWidth
                        amountWidth: TransactionFeedMetrics.amountWidth
                        trailingGap: TransactionRowMetrics.compactRowSpacing
                        accessibleName: entry.accessibleName
                        chipAccessibleName: entry.chipAccessibleName
                        amountAccessibleName: entry.amountAccessibleName
                        transferChipHelp: qsTr("Transfer and credit card payment categories are fixed")
                        opensCategoryPicker: entry.opensPicker
                        rowCursor: Qt.PointingHandCursor
                        onRowClicked: root.model.openTransaction(entry.transactionId)
                        onChipClicked: root.pickCategory(entry.transactionId, row.categoryChip)
                    }
                }
            }
        }
    }
}
