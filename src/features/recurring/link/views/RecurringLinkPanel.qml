pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Recurring
import Fenlark.LedgerKit.Recurring

// The page's link panel: the header, then in a scroll the search (from seven candidates on), the
// caption, the candidates or why there are none, and what a link does; the footer links to the
// chosen series. Arrow keys move the choice while the list has focus; Return links. Nothing but
// the list's scroll takes input while a link runs.
FocusScope {
    id: root

    required property RecurringLinkPanelModel model

    // The panel asks its side panel to close.
    signal closeRequested()

    objectName: "recurring-link-panel"
    focus: true
    Keys.onReturnPressed: footer.activate()
    Keys.onEnterPressed: footer.activate()

    Connections {
        target: root.model

        function onCloseRequested(): void {
            root.closeRequested();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.panelBackground
    }

    RecurringPanelHeader {
        id: header

        width: parent.width
        enabled: !root.model.isLinking
        leadingLucide: "link-2"
        subtitle: root.model.subtitle
        title: Component {
            Text {
                text: root.model.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textPrimary
                font: Theme.manrope(RecurringLinkMetrics.panelTitleSize, Font.DemiBold)
            }
        }
        onCloseRequested: root.closeRequested()
    }

    Flickable {
        id: scroller

        objectName: "recurring-link-panel-scroller"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: body.implicitHeight + RecurringLinkMetrics.panelInsetTop + RecurringLinkMetrics.panelInsetBottom
        boundsBehavior: Flickable.StopAtBounds
        Controls.ScrollBar.vertical: Controls.ScrollBar {
            policy: Controls.ScrollBar.AsNeeded
        }

        Column {
            id: body

            x: RecurringLinkMetrics.panelInsetH
            y: RecurringLinkMetrics.panelInsetTop
            width: scroller.width - 2 * RecurringLinkMetrics.panelInsetH

            Item {
                visible: root.model.showsSearch
                width: parent.width
                height: search.implicitHeight + RecurringLinkMetrics.panelSearchGap

                WebSearchField {
                    id: search

                    objectName: "recurring-link-panel-search"
                    width: parent.width
                    style: WebSearchFieldStyle.Panel
                    autoFocus: false
                    prompt: qsTr("Search recurring")
                    text: root.model.query
                    onTextChanged: root.model.setQuery(search.text)
                }
            }

            Text {
                width: parent.width
                leftPadding: RecurringLinkMetrics.captionInsetH
                rightPadding: RecurringLinkMetrics.captionInsetH
                topPadding: RecurringLinkMetrics.captionInsetTop
                bottomPadding: RecurringLinkMetrics.captionInsetBottom
                text: qsTr("Choose the series")
                textFormat: Text.PlainText
                color: Theme.page.secondaryText
                font: Theme.tracked(Theme.manrope(RecurringLinkMetrics.captionSize, Font.ExtraBold),
                                    RecurringLinkMetrics.captionTracking, true)
                Accessible.role: Accessible.Heading
            }

            Text {
                objectName: "recurring-link-panel-empty"
                visible: root.model.listState !== RecurringLinkPanelModel.Choices
                width: parent.width
                leftPadding: RecurringLinkMetrics.emptyInsetH
                rightPadding: RecurringLinkMetrics.emptyInsetH
                topPadding: RecurringLinkMetrics.emptyInsetV
                bottomPadding: RecurringLinkMetrics.emptyInsetV
                text: root.model.emptyText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.page.tertiaryText
                font: Theme.manrope(RecurringLinkMetrics.emptySize, Font.Normal)
            }

            FocusScope {
                id: list

                objectName: "recurring-link-panel-list"
                visible: root.model.listState === RecurringLinkPanelModel.Choices
                width: parent.width
                height: rows.implicitHeight
                activeFocusOnTab: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Existing recurring series")
                Keys.onPressed: (event) => {
                    const step = event.key === Qt.Key_Down || event.key === Qt.Key_Right ? 1
                               : event.key === Qt.Key_Up || event.key === Qt.Key_Left ? -1 : 0;
                    event.accepted = step !== 0 && root.model.moveSelection(step);
                }

                Column {
                    id: rows

                    width: parent.width

                    Repeater {
                        model: root.model.choices

                        Item {
                            id: choice

                            required property string seriesId
                            required property string name
                            required property string detail
                            required property bool isSelected
                            required property bool isLast

                            width: rows.width
                            height: choiceRow.implicitHeight

                            RecurringLinkChoiceRow {
                                id: choiceRow

                                width: parent.width
                                seriesId: choice.seriesId
                                name: choice.name
                                detail: choice.detail
                                isSelected: choice.isSelected
                                onClicked: {
                                    list.forceActiveFocus();
                                    root.model.choose(choice.seriesId);
                                }
                            }

                            Rectangle {
                                visible: !choice.isLast
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: Kit.hairlineWidth
                                color: Theme.page.divider
                            }
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: explanation.implicitHeight + RecurringLinkMetrics.explanationInsetTop

                LucideIcon {
                    id: infoIcon

                    x: RecurringLinkMetrics.explanationInsetH
                    y: RecurringLinkMetrics.explanationInsetTop + RecurringLinkMetrics.explanationIconDrop
                    name: "info"
                    size: RecurringLinkMetrics.explanationIconSize
                    color: Theme.page.tertiaryText
                    Accessible.ignored: true
                }

                Text {
                    id: explanation

                    anchors.left: infoIcon.right
                    anchors.leftMargin: RecurringLinkMetrics.explanationSpacing
                    anchors.right: parent.right
                    anchors.rightMargin: RecurringLinkMetrics.explanationInsetH
                    y: RecurringLinkMetrics.explanationInsetTop
                    text: root.model.explanation
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: fontMetrics.height + RecurringLinkMetrics.explanationLineSpacing
                    color: Theme.page.tertiaryText
                    font: Theme.manrope(RecurringLinkMetrics.explanationSize, Font.Normal)

                    FontMetrics {
                        id: fontMetrics

                        font: explanation.font
                    }
                }
            }
        }
    }

    RecurringPanelFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: root.model.primaryTitle
        busyTitle: root.model.busyTitle
        isBusy: root.model.isLinking
        isPrimaryDisabled: root.model.isPrimaryDisabled
        onPrimary: root.model.link()
        onCancel: root.closeRequested()
    }
}
