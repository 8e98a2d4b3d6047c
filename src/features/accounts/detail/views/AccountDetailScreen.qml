pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts
import Fenlark.Accounts.Detail

// The account detail screen: one scrolling column of cards (header, bank link, holdings, card
// statement, recorded values, month close, trend, recorded values of a synced investment,
// transactions), the side panel of its editors and forms, the delete confirmation and the error
// alert. The views of other features come in as components; a slot stays empty without one; the
// month close and the holdings come in through the accounts' panels (AccountDetailPanels), made
// by URL. The
// statement card, the value history card and the value form are the accounts feature's own over
// the model's, drawn unless the host gives a component of its own. They are repeated once rather
// than loaded: a loader here cannot build a bound component.
Item {
    id: screen

    required property AccountDetailScreenModel model
    // None draws the institution icon without backend logos.
    required property InstitutionLogoCatalog catalog
    property bool closable: false
    property Component askAboutButton: null
    property Component holdingsSection: null
    // None: the screen's own view.
    property Component statementCard: null
    property Component valueHistoryCard: null
    property Component syncedValueHistoryCard: null
    // The side panel's contents; the transaction editor works on the model's slide-over presenter.
    // None: the screen's own account form.
    property Component accountEditor: null
    property Component transactionEditor: null
    // None: the screen's own form.
    property Component valueForm: null

    signal closeClicked()

    objectName: "accounts-detail-screen"
    Component.onCompleted: screen.model.appear()
    Component.onDestruction: screen.model.disappear()

    Rectangle {
        anchors.fill: parent
        color: AccountDetailPalette.pageBackground
    }

    Flickable {
        id: scroller

        objectName: "accounts-detail-scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: sections.implicitHeight + AccountDetailMetrics.topInset + AccountDetailMetrics.bottomInset
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: sections

            x: AccountDetailMetrics.sideInset
            y: AccountDetailMetrics.topInset
            width: scroller.width - 2 * AccountDetailMetrics.sideInset
            spacing: AccountDetailMetrics.columnSpacing

            AccountDetailHeaderCard {
                width: sections.width
                model: screen.model
                catalog: screen.catalog
                askAboutButton: screen.askAboutButton
                closable: screen.closable
                onCloseClicked: screen.closeClicked()
            }

            AccountStatusCard {
                objectName: screen.model.bankLink === AccountDetailScreenModel.Reconnect ? "accountDetail.reconnect" : "accounts-detail-bank-link"
                visible: screen.model.bankLink !== AccountDetailScreenModel.None
                width: sections.width
                status: screen.model.bankLinkCard
                clickable: screen.model.bankLink === AccountDetailScreenModel.Reconnect && screen.model.canEdit
                onClicked: screen.model.startReconnect()
            }

            Loader {
                objectName: "accounts-detail-holdings-slot"
                visible: screen.model.showsHoldings
                active: visible && screen.holdingsSection !== null
                width: sections.width
                sourceComponent: screen.holdingsSection
            }

            // The holdings another feature brings, made by URL with the screen as its host.
            Loader {
                id: broughtHoldings

                readonly property url wanted: screen.model.showsHoldings && screen.holdingsSection === null
                                              && screen.model.panels !== null ? screen.model.panels.holdingsSection : ""

                function load() {
                    if (String(broughtHoldings.wanted).length > 0)
                        broughtHoldings.setSource(broughtHoldings.wanted, {"shell": screen.model.shell, "stores": screen.model.stores,
                                                                           "panels": screen.model.panels,
                                                                           "accountId": screen.model.accountId, "host": screen});
                    else
                        broughtHoldings.source = "";
                }

                objectName: "accounts-detail-holdings-section"
                visible: item !== null
                width: sections.width
                onWantedChanged: broughtHoldings.load()
                Component.onCompleted: broughtHoldings.load()
            }

            Loader {
                objectName: "accounts-detail-statement-slot"
                visible: screen.model.showsStatement
                active: visible && screen.statementCard !== null
                width: sections.width
                sourceComponent: screen.statementCard
            }

            OptionalChild {
                active: screen.model.showsStatement && screen.statementCard === null

                CardStatementView {
                    width: sections.width
                    model: screen.model.statement
                }
            }

            Loader {
                objectName: "accounts-detail-values-slot"
                visible: screen.model.showsValues
                active: visible && screen.valueHistoryCard !== null
                width: sections.width
                sourceComponent: screen.valueHistoryCard
            }

            OptionalChild {
                active: screen.model.showsValues && screen.valueHistoryCard === null

                AccountValueHistoryCard {
                    width: sections.width
                    model: screen.model.valueCard
                }
            }

            AccountStatusCard {
                objectName: "accounts-detail-month-close"
                visible: screen.model.showsMonthClose
                width: sections.width
                status: screen.model.closeStatusCard
                clickable: true
                onClicked: screen.model.openMonthClose()
            }

            AccountTrendCard {
                width: sections.width
                trend: screen.model.trend
            }

            Loader {
                objectName: "accounts-detail-synced-values-slot"
                visible: screen.model.showsSyncedValues
                active: visible && screen.syncedValueHistoryCard !== null
                width: sections.width
                sourceComponent: screen.syncedValueHistoryCard
            }

            OptionalChild {
                active: screen.model.showsSyncedValues && screen.syncedValueHistoryCard === null

                AccountValueHistoryCard {
                    width: sections.width
                    model: screen.model.valueCard
                }
            }

            AccountDetailTransactions {
                visible: screen.model.showsTransactions
                width: sections.width
                model: screen.model
                viewport: scroller
            }
        }
    }

    Rectangle {
        id: panel

        objectName: "accounts-detail-panel"
        visible: screen.model.panel !== AccountDetailScreenModel.None
        anchors.right: parent.right
        width: Math.min(AccountDetailMetrics.panelWidth, screen.width)
        height: screen.height
        color: AccountDetailPalette.panelBackground
        border.width: 1
        border.color: AccountDetailPalette.hairline

        // The panel takes the pointer over its whole column.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: wheel => wheel.accepted = true
        }

        // Escape closes this panel first, whatever it holds, back to the screen; the screen's
        // host closes only on the next one.
        EscapeHandler {
            stack: screen.model.shell ? screen.model.shell.escapeStack : null
            active: panel.visible && screen.model.shell !== null
            onEscaped: screen.model.closePanel()
        }

        Loader {
            id: panelSlot

            objectName: "accounts-detail-panel-slot"
            anchors.fill: parent
            sourceComponent: {
                switch (screen.model.panel) {
                case AccountDetailScreenModel.EditAccount:
                    return screen.accountEditor;
                case AccountDetailScreenModel.EditTransaction:
                    return screen.transactionEditor;
                case AccountDetailScreenModel.UpdateValue:
                    return screen.valueForm;
                default:
                    return null;
                }
            }
        }

        // Another feature's view, made by URL: a loader cannot build a bound component of
        // another file. It is made afresh each time its panel opens and goes when it closes.
        Loader {
            id: monthCloseSlot

            readonly property url wanted: screen.model.panel === AccountDetailScreenModel.MonthClose && screen.model.panels !== null
                                          ? screen.model.panels.monthClose : ""

            function load() {
                if (String(monthCloseSlot.wanted).length > 0)
                    monthCloseSlot.setSource(monthCloseSlot.wanted, {"shell": screen.model.shell, "stores": screen.model.stores,
                                                                     "panels": screen.model.panels, "accountId": screen.model.accountId});
                else
                    monthCloseSlot.source = "";
            }

            objectName: "accounts-detail-month-close-slot"
            anchors.fill: parent
            onWantedChanged: monthCloseSlot.load()
            // A screen may be made with its panel open already.
            Component.onCompleted: monthCloseSlot.load()
        }

        Connections {
            target: screen.model.panels
            function onCloseRequested() {
                if (screen.model.panel === AccountDetailScreenModel.MonthClose)
                    screen.model.closePanel();
            }
        }

        // The window's editor on the screen's presenter, where the host gives none of its own.
        Repeater {
            id: windowEditor

            model: screen.model.panel === AccountDetailScreenModel.EditTransaction && screen.transactionEditor === null
                   && screen.model.shell !== null ? 1 : 0

            AccountDetailTransactionEditor {
                width: panel.width
                height: panel.height
                model: screen.model
                shell: screen.model.shell
            }
        }

        Repeater {
            id: ownEditForm

            model: screen.model.panel === AccountDetailScreenModel.EditAccount && screen.accountEditor === null
                   && screen.model.editForm !== null ? [screen.model.editForm] : []

            EditAccountView {
                required property EditAccountForm modelData

                width: panel.width
                height: panel.height
                form: modelData
                catalog: screen.catalog
            }
        }

        OptionalChild {
            id: ownValueForm

            active: screen.model.panel === AccountDetailScreenModel.UpdateValue && screen.valueForm === null

            UpdateAccountValueView {
                width: panel.width
                height: panel.height
                form: screen.model.valueForm
            }
        }

        // The panel's own views bring their close buttons; an empty slot gets this one.
        SidePanelCloseButton {
            objectName: "accounts-detail-panel-close"
            visible: panelSlot.item === null && monthCloseSlot.item === null && ownValueForm.count === 0 && ownEditForm.count === 0
                     && windowEditor.count === 0
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Kit.cardPadding
            onClicked: screen.model.closePanel()
        }
    }

    // The sheet runs its action, then closes; closing it any way leaves the confirmation.
    PremiumConfirmSheet {
        objectName: "accounts-detail-confirm-synced"
        visible: screen.model.confirmingDelete && screen.model.deleteChoices.length > 1
        title: qsTr("Delete account?")
        message: screen.model.deleteMessage
        actions: [
            PremiumConfirmAction {
                title: screen.model.deleteChoices.length > 1 ? screen.model.deleteChoices[0].title : ""
                onTriggered: screen.model.choose(0)
            },
            PremiumConfirmAction {
                title: screen.model.deleteChoices.length > 1 ? screen.model.deleteChoices[1].title : ""
                style: PremiumConfirmAction.Destructive
                onTriggered: screen.model.choose(1)
            }
        ]
        onClosed: screen.model.cancelDelete()
    }

    PremiumConfirmSheet {
        objectName: "accounts-detail-confirm-manual"
        visible: screen.model.confirmingDelete && screen.model.deleteChoices.length === 1
        title: qsTr("Delete account?")
        message: screen.model.deleteMessage
        actions: [
            PremiumConfirmAction {
                title: screen.model.deleteChoices.length === 1 ? screen.model.deleteChoices[0].title : ""
                style: PremiumConfirmAction.Destructive
                onTriggered: screen.model.choose(0)
            }
        ]
        onClosed: screen.model.cancelDelete()
    }

    AccountDetailAlert {
        anchors.fill: parent
        message: screen.model.actionError
        onDismissed: screen.model.dismissError()
    }
}
