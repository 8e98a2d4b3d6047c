#pragma once

#include "backend/records/BudgetTransaction.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>


namespace fenlark::household::questions {

class QuestionPanelModel;
class TransactionQuestionAnswerPanelModel;
class TransactionQuestionAskPanelModel;
class TransactionQuestionThread;
class TransactionQuestionsStore;
struct TransactionQuestion;

// The question card of one transaction in its editor: what it shows (nothing, the Ask button,
// or the question in one of three layouts), the ask and answer panels it opens, and the
// withdrawal it confirms and sends. Every change, its own included, arrives through the live
// thread. Main thread only.
class TransactionQuestionCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The transaction editor makes its question card.")
    Q_MOC_INCLUDE("features/household/questions/page/TransactionQuestionAnswerPanelModel.h")
    Q_MOC_INCLUDE("features/household/questions/page/TransactionQuestionAskPanelModel.h")
    Q_PROPERTY(Layout layout READ layout NOTIFY changed FINAL)
    Q_PROPERTY(QString headerWord READ headerWord NOTIFY changed FINAL)
    Q_PROPERTY(QString headerSymbol READ headerSymbol NOTIFY changed FINAL)
    Q_PROPERTY(QString askTitle READ askTitle NOTIFY changed FINAL)
    Q_PROPERTY(bool showsAskAgain READ showsAskAgain NOTIFY changed FINAL)
    Q_PROPERTY(QString headline READ headline NOTIFY changed FINAL)
    Q_PROPERTY(QString noteLine READ noteLine NOTIFY changed FINAL)
    Q_PROPERTY(QString dateLine READ dateLine NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList history READ history NOTIFY changed FINAL)
    Q_PROPERTY(bool showsOwnActions READ showsOwnActions NOTIFY changed FINAL)
    Q_PROPERTY(bool showsAnswer READ showsAnswer NOTIFY changed FINAL)
    Q_PROPERTY(bool isWithdrawing READ isWithdrawing NOTIFY changed FINAL)
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY changed FINAL)
    Q_PROPERTY(bool isConfirmingWithdrawal READ isConfirmingWithdrawal NOTIFY changed FINAL)
    Q_PROPERTY(QString pendingWithdrawalId READ pendingWithdrawalId NOTIFY changed FINAL)
    Q_PROPERTY(QString withdrawalMessage READ withdrawalMessage NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::household::questions::TransactionQuestionAskPanelModel *askPanel READ askPanel NOTIFY panelsChanged FINAL)
    Q_PROPERTY(fenlark::household::questions::TransactionQuestionAnswerPanelModel *answerPanel READ answerPanel NOTIFY panelsChanged FINAL)

public:
    enum class Layout { Hidden, AskButton, Answered, Waiting, AnswerRequested };
    Q_ENUM(Layout)

    struct Dependencies
    {
        TransactionQuestionsStore &store;
        TransactionQuestionThread &thread;
    };

    TransactionQuestionCardModel(Dependencies dependencies, records::BudgetTransaction transaction, QObject *parent = nullptr);
    ~TransactionQuestionCardModel() override;

    Layout layout() const;
    QString headerWord() const;
    QString headerSymbol() const;
    // "Ask Jordan", or "Ask your partner" when the store names no one.
    QString askTitle() const;
    bool showsAskAgain() const;
    QString headline() const;
    QString noteLine() const;
    QString dateLine() const;
    // The answered layout's two rows: {title: "You asked", date, body}.
    QVariantList history() const;
    bool showsOwnActions() const;
    bool showsAnswer() const;
    bool isWithdrawing() const { return m_isWithdrawing; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString errorText() const { return m_errorMessage.value_or(QString()); }
    bool hasError() const { return m_errorMessage.has_value(); }
    bool isConfirmingWithdrawal() const { return m_pendingWithdrawal.has_value(); }
    QString pendingWithdrawalId() const { return QString::fromStdString(m_pendingWithdrawal.value_or(std::string())); }
    QString withdrawalMessage() const;
    TransactionQuestionAskPanelModel *askPanel() const { return m_askPanel; }
    TransactionQuestionAnswerPanelModel *answerPanel() const { return m_answerPanel; }
    bool canAsk() const;

    // Ask and "Ask again": a new question; each opening is a new panel.
    Q_INVOKABLE void ask();
    Q_INVOKABLE void editQuestion();
    Q_INVOKABLE void answer();
    Q_INVOKABLE void requestWithdrawal();
    Q_INVOKABLE void cancelWithdrawal();
    // The confirmation's action: withdraws the question it was opened for, which the
    // confirmation has stopped pending by the time its action runs.
    Q_INVOKABLE void confirmWithdrawal(const QString &questionId);
    // The side panel closed the panel by its own means.
    Q_INVOKABLE void closeAskPanel();
    Q_INVOKABLE void closeAnswerPanel();

Q_SIGNALS:
    void changed();
    void panelsChanged();

private:
    const TransactionQuestion *shownQuestion() const;
    bool isAskedByMe() const;
    QString partner() const;
    void openAsk(std::optional<QString> initialNote, bool isEditing);
    void setError(std::optional<QString> message);
    // Drops the open panel of that kind, if it is `panel` (or any, when null).
    void dropAskPanel(QuestionPanelModel *panel);
    void dropAnswerPanel(QuestionPanelModel *panel);
    void letGo(QuestionPanelModel *panel);

    QPointer<TransactionQuestionsStore> m_store;
    QPointer<TransactionQuestionThread> m_thread;
    records::BudgetTransaction m_transaction;
    QPointer<TransactionQuestionAskPanelModel> m_askPanel;
    QPointer<TransactionQuestionAnswerPanelModel> m_answerPanel;
    std::optional<std::string> m_pendingWithdrawal; // the question's id
    bool m_isWithdrawing = false;
    std::optional<QString> m_errorMessage;
};

} // namespace fenlark::household::questions
