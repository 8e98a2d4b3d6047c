pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Investments

// No investment accounts yet: what the page would show and the way to the accounts.
Item {
    id: empty

    signal goToAccounts()

    objectName: "investments.empty"
    implicitHeight: stack.implicitHeight + 2 * InvestmentsMetrics.emptyVerticalPadding

    Column {
        id: stack

        y: InvestmentsMetrics.emptyVerticalPadding
        width: Math.min(empty.width - 2 * InvestmentsMetrics.pageSideInset, InvestmentsMetrics.emptyMaxWidth)
        x: (empty.width - width) / 2

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: InvestmentsMetrics.emptyIconBox
            height: width
            radius: width / 2
            color: Theme.page.placeholder

            KitSymbol {
                anchors.centerIn: parent
                name: "chart-line"
                size: InvestmentsMetrics.emptyIconSize
                tint: Theme.page.tertiaryText
            }
        }

        Item {
            width: 1
            height: InvestmentsMetrics.emptyIconBottomPadding
        }

        Text {
            width: stack.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No investment accounts yet")
            textFormat: Text.PlainText
            color: Theme.page.ink
            font: Theme.manrope(InvestmentsMetrics.emptyTitleTextSize, Font.DemiBold)
        }

        Text {
            width: stack.width
            topPadding: InvestmentsMetrics.emptyBodyTopPadding
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Connect a brokerage or retirement account to see its value over time, your holdings and allocation, each labeled with the date your bank reported it. Or add a manual investment account and record its value yourself.")
            textFormat: Text.PlainText
            color: Theme.page.tertiaryText
            font: Theme.manrope(InvestmentsMetrics.emptyBodySize, Font.Normal)
        }

        Item {
            width: 1
            height: InvestmentsMetrics.emptyButtonTopPadding
        }

        T.AbstractButton {
            id: button

            objectName: "investments.goToAccounts"
            anchors.horizontalCenter: parent.horizontalCenter
            hoverEnabled: true
            text: qsTr("Go to Accounts")
            implicitWidth: implicitContentWidth + 2 * InvestmentsMetrics.emptyButtonPaddingH
            implicitHeight: InvestmentsMetrics.emptyButtonHeight
            Accessible.name: text
            onClicked: empty.goToAccounts()

            background: Rectangle {
                radius: InvestmentsMetrics.historyRadius
                color: Theme.desktop.accent
                opacity: button.hovered ? 0.9 : 1
            }

            contentItem: Text {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: button.text
                textFormat: Text.PlainText
                color: "white"
                font: Theme.manrope(InvestmentsMetrics.emptyButtonTextSize, Font.DemiBold)
            }
        }
    }
}
