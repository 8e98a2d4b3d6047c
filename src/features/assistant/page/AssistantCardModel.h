#pragma once

#include "features/assistant/page/AssistantPanelKinds.h"
#include "features/assistant/records/AssistantCard.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace fenlark::assistant {

class AssistantStore;

// One line of a proposal card: a transaction re-filed, a budget set, or another change.
struct AssistantCardRow
{
    QString key;
    assistantpanel::CardRowKind kind = assistantpanel::CardRowKind::TransactionRow;
    QString title;
    QString detail;
    QString typeChange;
    QString reason;
    QString amount;
    QString was;
    assistantpanel::OutcomeMark outcome = assistantpanel::OutcomeMark::NoMark;
    QString outcomeWord;
    bool dividerAbove = false;
    bool operator==(const AssistantCardRow &) const = default;
};

// A proposal card in the transcript: its texts, its rows and its three actions, one at a time.
// It keeps what the card's view shows between redraws: the action running, the last result and
// whether undo was refused. The settled card comes back through the conversation.
class AssistantCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::assistant::assistantpanel::CardFooter footer READ footer NOTIFY changed FINAL)
    Q_PROPERTY(QString applyLabel READ applyLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsUndo READ showsUndo NOTIFY changed FINAL)
    Q_PROPERTY(QString undoLabel READ undoLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    using Footer = assistantpanel::CardFooter;

    AssistantCardModel(AssistantStore &store, std::function<double()> nowMs, QObject *parent = nullptr);
    ~AssistantCardModel() override;

    void update(const AssistantCard &card, bool canApply);
    const AssistantCard &card() const { return m_card; }

    QString summary() const { return QString::fromStdString(m_card.summary); }
    Footer footer() const;
    QString applyLabel() const;
    QString statusText() const;
    bool showsUndo() const;
    QString undoLabel() const;
    bool isBusy() const { return m_busy.has_value(); }
    listmodel::KeyedListModel *rows() const { return m_rows.get(); }
    const std::optional<QString> &resultMessage() const { return m_resultMessage; }

    Q_INVOKABLE void apply();
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void undo();

Q_SIGNALS:
    void changed();

private:
    enum class Action { Apply, Dismiss, Undo };
    void finish();

    AssistantStore &m_store;
    std::function<double()> m_nowMs;
    AssistantCard m_card;
    bool m_canApply = false;
    std::optional<Action> m_busy;
    std::optional<QString> m_resultMessage;
    bool m_undoRefused = false;
    std::unique_ptr<listmodel::KeyedList<AssistantCardRow>> m_rows;
};

} // namespace fenlark::assistant
