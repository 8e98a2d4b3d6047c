pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Accounts

// The account panel's "Value history": a pulsing placeholder until the list loads, then the
// header (with the bank note or "Update value"), the values or the empty note, and the delete
// confirmation. Everything it shows is the model's.
Item {
    id: section

    required property AccountValueSectionModel model

    objectName: "account-values-section"
    // A section its panel lets go can outlive that moment, and the list it follows outlives it:
    // its rows stop following the list at once, so values that come in later build no rows in a
    // view on its way out (torn down under a row it was still building, that crashed).
    Component.onDestruction: valueRows.model = null
    visible: model.values.state !== AccountValueSectionState.Hidden
    implicitHeight: visible ? (model.values.state === AccountValueSectionState.Loading ? placeholder.implicitHeight
                                                                                      : content.implicitHeight) : 0

    Column {
        id: placeholder

        objectName: "account-values-loading"
        width: parent.width
        visible: section.model.values.state === AccountValueSectionState.Loading
        spacing: AccountValuesMetrics.placeholderSpacing

        Rectangle {
            width: AccountValuesMetrics.placeholderBarWidth
            height: AccountValuesMetrics.placeholderBarHeight
            radius: AccountValuesMetrics.placeholderBarRadius
            color: AccountsPalette.surface
        }

        Rectangle {
            width: parent.width
            height: AccountValuesMetrics.placeholderBlockHeight
            radius: AccountValuesMetrics.placeholderBlockRadius
            color: Qt.alpha(AccountsPalette.surface, AccountsPalette.surface.a * AccountValuesMetrics.listFillOpacity)
        }

        PagePulse {
            target: placeholder
            low: AccountValuesMetrics.pulseLow
            duration: AccountValuesMetrics.pulseSeconds
        }
    }

    ColumnLayout {
        id: content

        width: parent.width
        visible: section.model.values.state === AccountValueSectionState.Shown
        spacing: AccountValuesMetrics.accountValuesSectionSpacing
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Value history")

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: AccountValuesMetrics.headerInset
            Layout.rightMargin: AccountValuesMetrics.headerInset
            spacing: Kit.headerSpacing

            Column {
                Layout.fillWidth: true

                Text {
                    text: qsTr("Value history")
                    textFormat: Text.PlainText
                    color: AccountsPalette.ink
                    font: Theme.tracked(Theme.manrope(AccountValuesMetrics.accountValuesTitleSize, Font.DemiBold), AccountValuesMetrics.titleTracking)
                }

                Text {
                    objectName: "account-values-note"
                    width: parent.width
                    visible: section.model.values.note !== ""
                    text: section.model.values.note
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: AccountsPalette.inkSecondary
                    font: Theme.manrope(AccountValuesMetrics.noteSize, Font.Normal)
                }
            }

            PageButton {
                id: updateValue

                objectName: "account-values-update"
                title: qsTr("Update value")
                iconName: "plus"
                textSize: AccountValuesMetrics.updateSize
                textWeight: Font.DemiBold
                iconSize: AccountValuesMetrics.updateIconSize
                iconSpacing: AccountValuesMetrics.updateSpacing
                buttonHeight: AccountValuesMetrics.updateHeight
                leftPadding: AccountValuesMetrics.updatePaddingH
                cornerRadius: AccountValuesMetrics.updateRadius
                inkColor: AccountValuesMetrics.onAccent
                fillColor: updateValue.isHovered ? AccountValuesMetrics.accentHover : AccountsPalette.accent
                visible: section.model.values.list.showsUpdateButton
                onClicked: section.model.updateValue()
            }
        }

        Rectangle {
            objectName: "account-values-list"
            Layout.fillWidth: true
            visible: !section.model.values.isEmpty
            implicitHeight: rows.implicitHeight
            radius: AccountValuesMetrics.listRadius
            color: Qt.alpha(AccountsPalette.surface, AccountsPalette.surface.a * AccountValuesMetrics.listFillOpacity)
            border.width: Kit.hairlineWidth
            border.color: AccountsPalette.hairline

            Column {
                id: rows

                width: parent.width

                Repeater {
                    id: valueRows

                    model: section.model.rows

                    AccountValueRow {
                        objectName: "account-value-row"
                        width: rows.width
                        onDeleteRequested: valueId => section.model.requestDeletion(valueId)
                    }
                }

                AccountValueShowAllButton {
                    objectName: "account-values-show-all"
                    width: rows.width
                    visible: section.model.values.list.showsShowAll
                    text: section.model.values.list.showAllTitle
                    onClicked: section.model.toggleShowsAll()
                }
            }
        }

        Item {
            objectName: "account-values-empty"
            Layout.fillWidth: true
            visible: section.model.values.isEmpty
            implicitHeight: emptyText.implicitHeight + 2 * AccountValuesMetrics.emptyPadding

            Text {
                id: emptyText

                x: AccountValuesMetrics.emptyPadding
                y: AccountValuesMetrics.emptyPadding
                width: parent.width - 2 * AccountValuesMetrics.emptyPadding
                text: qsTr("No values recorded yet. Record what this account is worth to track it over time. Recording a value makes it the balance from then on; transactions won't change the balance after that.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeight: AccountValuesMetrics.emptyLineHeight
                color: AccountsPalette.inkSecondary
                font: Theme.manrope(AccountValuesMetrics.noteSize, Font.Normal)
            }

            DashedFrame {
                anchors.fill: parent
                cornerRadius: AccountValuesMetrics.listRadius
                strokeColor: AccountsPalette.hairline
                dash: AccountValuesMetrics.dash
                dashGap: AccountValuesMetrics.dashGap
                smoothDashes: true
            }
        }
    }

    AccountValueDeleteSheet {
        parent: section.Window.window ? section.Window.window.contentItem : section
        list: section.model
        values: section.model.values.list
    }
}
