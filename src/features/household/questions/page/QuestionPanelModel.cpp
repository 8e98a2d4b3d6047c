#include "features/household/questions/page/QuestionPanelModel.h"

#include "features/household/questions/rules/QuestionTexts.h"
#include "features/household/questions/store/TransactionQuestionsStore.h"

namespace fenlark::household::questions {

QuestionPanelModel::QuestionPanelModel(TransactionQuestionsStore &store, QObject *parent)
    : QObject(parent)
    , m_store(&store)
{
}

QuestionPanelModel::~QuestionPanelModel() = default;

void QuestionPanelModel::setText(const QString &text)
{
    const QString kept = limitQuestionText(text);
    if (kept == m_text) {
        // The field may hold more than was kept: it shows the kept text again.
        if (kept != text)
            Q_EMIT textChanged();
        return;
    }
    m_text = kept;
    Q_EMIT textChanged();
}

QString QuestionPanelModel::counterText() const { return questionCharacterCounter(m_text).text; }
QString QuestionPanelModel::counterLabel() const { return questionCharacterCounter(m_text).accessibleLabel; }
bool QuestionPanelModel::counterWarns() const { return questionCharacterCounter(m_text).warns; }

void QuestionPanelModel::close() { m_closed = true; }

void QuestionPanelModel::setError(std::optional<QString> message)
{
    if (m_errorMessage == message)
        return;
    m_errorMessage = std::move(message);
    Q_EMIT errorMessageChanged();
}

void QuestionPanelModel::setSending(bool sending)
{
    if (m_isSending == sending)
        return;
    m_isSending = sending;
    Q_EMIT isSendingChanged();
}

void QuestionPanelModel::startSend(const Send &send, const QString &fallback)
{
    if (m_isSending || m_closed)
        return;
    setSending(true);
    setError(std::nullopt);
    if (!m_store) {
        setError(TransactionQuestionsStore::notReadyText());
        setSending(false);
        return;
    }
    QPointer<QuestionPanelModel> self(this);
    send([self, fallback = fallback.toStdString()](const std::optional<QuestionCallError> &failure) {
        // The panel was closed (or is gone) while this was in flight: a newer panel may stand
        // in its place, and this outcome is none of its business.
        if (!self || self->m_closed)
            return;
        if (failure) {
            self->setError(failure->text(fallback));
            self->setSending(false);
            return;
        }
        Q_EMIT self->dismissed();
        if (self)
            self->setSending(false);
    });
}

} // namespace fenlark::household::questions
