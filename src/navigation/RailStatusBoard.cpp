/*
 * Keeps the sections' statuses in a hash and signals after a change to it. Both setters compare
 * before they store, and the signal goes out last, so a reader that reacts to it sees the new
 * state. QML reads through statusFor, which turns a raw section value and a status into plain map
 * entries.
 */
#include "navigation/RailStatusBoard.h"

namespace fenlark::navigation {

namespace {

QString toneName(RailStatus::Tone tone)
{
    switch (tone) {
    case RailStatus::Tone::Muted: return QStringLiteral("muted");
    case RailStatus::Tone::Positive: return QStringLiteral("positive");
    case RailStatus::Tone::Negative: return QStringLiteral("negative");
    case RailStatus::Tone::Warning: return QStringLiteral("warning");
    }
    return {};
}

} // namespace

RailStatusBoard::RailStatusBoard(QObject *parent)
    : QObject(parent)
{
}

void RailStatusBoard::setStatuses(Statuses statuses)
{
    if (statuses == m_statuses)
        return;
    m_statuses = std::move(statuses);
    Q_EMIT statusesChanged();
}

void RailStatusBoard::setStatus(std::optional<RailStatus> status, AuthenticatedSection section)
{
    // The iterator is used only before the insert or removal below, which would invalidate it.
    const auto current = m_statuses.constFind(section);
    const bool has = current != m_statuses.constEnd();
    // Testing `has` first keeps the end iterator from being dereferenced.
    if (has && status && *current == *status)
        return;
    if (!has && !status)
        return;
    if (status)
        m_statuses.insert(section, std::move(*status));
    else
        m_statuses.remove(section);
    Q_EMIT statusesChanged();
}

std::optional<RailStatus> RailStatusBoard::status(AuthenticatedSection section) const
{
    const auto it = m_statuses.constFind(section);
    return it == m_statuses.constEnd() ? std::nullopt : std::optional<RailStatus>(*it);
}

QVariantMap RailStatusBoard::statusFor(const QString &section) const
{
    const auto key = authenticatedSectionFromRawValue(section);
    if (!key)
        return {};
    const auto found = status(*key);
    if (!found)
        return {};
    // The "label" key is present even without a label and then holds an invalid QVariant, which
    // QML sees as undefined.
    return {{QStringLiteral("text"), found->text},
            {QStringLiteral("tone"), toneName(found->tone)},
            {QStringLiteral("label"), found->label ? QVariant(*found->label) : QVariant()},
            {QStringLiteral("flag"), found->flag}};
}

} // namespace fenlark::navigation
