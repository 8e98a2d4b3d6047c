/*
 * Holds the thumbs rating of one reply and its optional reason, showing a press at once while the
 * store is still being told. press() sets a local choice and asks for a reason after a thumbs
 * down; submit() ends the asking and sends the reason, if there is one. When a call fails, its
 * callback takes back what was shown early.
 */
#include "features/assistant/page/AssistantFeedbackModel.h"

#include "features/assistant/store/AssistantStore.h"

#include <QCoreApplication>
#include <QPointer>

namespace fenlark::assistant {

namespace {
struct AssistantFeedbackModelTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantReplyFeedback)
};
// Counted in UTF-16 units, as QString counts, so many emoji take two.
constexpr qsizetype kReasonCharacters = 200;
} // namespace

AssistantFeedbackModel::AssistantFeedbackModel(AssistantStore &store, QString messageId, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_messageId(std::move(messageId))
{
}

void AssistantFeedbackModel::setServerRating(std::optional<QString> rating)
{
    if (rating == m_server)
        return;
    m_server = std::move(rating);
    Q_EMIT changed();
}

std::optional<QString> AssistantFeedbackModel::shownRating() const
{
    // With the server at up and a press on down, down shows while the server still says up; once
    // it says anything else, the server's rating is shown.
    if (m_local && m_local->from == m_server)
        return m_local->rating;
    return m_server;
}

void AssistantFeedbackModel::setReason(const QString &reason)
{
    const QString kept = reason.left(kReasonCharacters);
    if (kept == m_reason)
        return;
    m_reason = kept;
    Q_EMIT changed();
}

QString AssistantFeedbackModel::sendLabel() const
{
    return m_reason.trimmed().isEmpty() ? AssistantFeedbackModelTexts::tr("Skip") : AssistantFeedbackModelTexts::tr("Send");
}

void AssistantFeedbackModel::press(const QString &value)
{
    if (value != QStringLiteral("up") && value != QStringLiteral("down"))
        return;
    const std::optional<QString> rating = shownRating() == value ? std::nullopt : std::optional<QString>(value);
    m_local = Local{rating, m_server};
    m_asking = rating == QStringLiteral("down");
    m_thanks = false;
    m_reason.clear();
    Q_EMIT changed();
    QPointer<AssistantFeedbackModel> self(this);
    m_store.rateReply(m_messageId, rating, std::nullopt, [self](bool ok) {
        if (!self || ok)
            return;
        // Without the local choice, the shown rating falls back to the server's.
        self->m_local.reset();
        Q_EMIT self->changed();
    });
}

void AssistantFeedbackModel::submit()
{
    const QString trimmed = m_reason.trimmed();
    m_asking = false;
    m_thanks = !trimmed.isEmpty();
    Q_EMIT changed();
    // Skip ends here, since press() has already sent the rating itself.
    if (trimmed.isEmpty())
        return;
    QPointer<AssistantFeedbackModel> self(this);
    m_store.rateReply(m_messageId, QStringLiteral("down"), trimmed, [self](bool ok) {
        if (!self || ok)
            return;
        self->m_thanks = false;
        Q_EMIT self->changed();
    });
}

} // namespace fenlark::assistant
