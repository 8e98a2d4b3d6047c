#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace fenlark::household::questions {

class TransactionQuestionsStore;
struct QuestionCallError;

// What the ask and answer panels share: the text being written, held to the length limit at
// every change, with its counter; the send in flight and the error line. A send goes on when
// the panel closes, but what it finishes then touches nothing: a closed panel neither shows
// the outcome nor asks to be dismissed. Main thread only.
class QuestionPanelModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the question card.")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString counterText READ counterText NOTIFY textChanged FINAL)
    Q_PROPERTY(QString counterLabel READ counterLabel NOTIFY textChanged FINAL)
    Q_PROPERTY(bool counterWarns READ counterWarns NOTIFY textChanged FINAL)
    Q_PROPERTY(bool isSending READ isSending NOTIFY isSendingChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorText NOTIFY errorMessageChanged FINAL)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorMessageChanged FINAL)

public:
    explicit QuestionPanelModel(TransactionQuestionsStore &store, QObject *parent = nullptr);
    ~QuestionPanelModel() override;

    const QString &text() const { return m_text; }
    // Cut to the limit by whole characters; the field shows what is kept.
    void setText(const QString &text);
    QString counterText() const;
    QString counterLabel() const;
    bool counterWarns() const;
    bool isSending() const { return m_isSending; }
    const std::optional<QString> &errorMessage() const { return m_errorMessage; }
    QString errorText() const { return m_errorMessage.value_or(QString()); }
    bool hasError() const { return m_errorMessage.has_value(); }
    bool isClosed() const { return m_closed; }

    // The panel left the screen, by its own buttons or by the side panel's.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void textChanged();
    void isSendingChanged();
    void errorMessageChanged();
    // The send succeeded: the panel asks to be closed.
    void dismissed();

protected:
    TransactionQuestionsStore &store() const { return *m_store; }
    void setError(std::optional<QString> message);
    // Marks the send started; `finish` is what its completion runs with the store's outcome,
    // `fallback` the line for a failure the backend gave no text for.
    using Send = std::function<void(std::function<void(const std::optional<QuestionCallError> &)>)>;
    void startSend(const Send &send, const QString &fallback);

private:
    void setSending(bool sending);

    QPointer<TransactionQuestionsStore> m_store;
    QString m_text;
    bool m_isSending = false;
    std::optional<QString> m_errorMessage;
    bool m_closed = false;
};

} // namespace fenlark::household::questions
