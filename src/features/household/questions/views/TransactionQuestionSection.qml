pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Household.Questions
import Fenlark.Household.Exports

// The household's question about one transaction where an editor embeds it: the question card,
// which follows the transaction's question while this section is on screen, and the ask and
// answer panels it opens, drawn over `panelHost`. Nothing shows without the household's
// questions or while the card has nothing to show. The editor loads it through its questions'
// `transactionSection` and binds the three properties once it is made.
Item {
    id: section

    property OpenQuestions questions: null
    // The transaction, as a record the questions read.
    property var transaction: undefined
    // What an open panel covers.
    property Item panelHost: null

    // Made once for this section, which owns it.
    readonly property TransactionQuestionCardModel card: section.questions && section.transaction !== undefined
                                                         ? (section.questions as TransactionQuestions).makeCard(section.transaction, section)
                                                         : null
    readonly property bool shows: section.card !== null && section.card.layout !== TransactionQuestionCardModel.Hidden

    implicitWidth: 420
    implicitHeight: section.shows ? cards.implicitHeight : 0
    visible: section.shows

    Column {
        id: cards

        width: section.width

        Repeater {
            model: section.card ? [section.card] : []

            TransactionQuestionCard {
                id: cardView

                required property TransactionQuestionCardModel modelData

                width: cards.width
                model: cardView.modelData
            }
        }
    }

    // Holds an open panel over the host; the editor under it takes no clicks, hovers or scrolling.
    component PanelCover: MouseArea {
        required property Item host

        parent: host
        anchors.fill: parent
        z: 1
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: (wheel) => wheel.accepted = true
    }

    Repeater {
        model: section.card && section.card.askPanel ? [section.card.askPanel] : []

        Item {
            id: askHost

            required property TransactionQuestionAskPanelModel modelData

            PanelCover {
                host: section.panelHost

                TransactionQuestionAskPanel {
                    objectName: "questionAskPanel"
                    anchors.fill: parent
                    model: askHost.modelData
                    onCloseRequested: section.card.closeAskPanel()
                }
            }
        }
    }

    Repeater {
        model: section.card && section.card.answerPanel ? [section.card.answerPanel] : []

        Item {
            id: answerHost

            required property TransactionQuestionAnswerPanelModel modelData

            PanelCover {
                host: section.panelHost

                TransactionQuestionAnswerPanel {
                    objectName: "questionAnswerPanel"
                    anchors.fill: parent
                    model: answerHost.modelData
                    onCloseRequested: section.card.closeAnswerPanel()
                }
            }
        }
    }
}
