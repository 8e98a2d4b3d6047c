/*
 * Collects a page's status from separate properties and hands it to the board as one value. Each
 * setter ignores an equal value and otherwise emits its signal, which the constructor connects to
 * publish(). Publishing waits for componentComplete(), so the initial property values reach the
 * board together.
 */
#include "navigation/RailStatusPublisher.h"

#include "navigation/NavigationLogging.h"
#include "navigation/RailStatusBoard.h"

namespace fenlark::navigation {

RailStatusPublisher::RailStatusPublisher(QObject *parent)
    : QObject(parent)
{
    connect(this, &RailStatusPublisher::statusChanged, this, &RailStatusPublisher::publish);
    connect(this, &RailStatusPublisher::boardChanged, this, &RailStatusPublisher::publish);
    connect(this, &RailStatusPublisher::sectionChanged, this, &RailStatusPublisher::publish);
}

void RailStatusPublisher::setBoard(RailStatusBoard *board)
{
    if (m_board == board)
        return;
    m_board = board;
    Q_EMIT boardChanged();
}

void RailStatusPublisher::setSection(const QString &section)
{
    if (m_section == section)
        return;
    m_section = section;
    Q_EMIT sectionChanged();
}

void RailStatusPublisher::setHasStatus(bool has)
{
    if (m_hasStatus == has)
        return;
    m_hasStatus = has;
    Q_EMIT statusChanged();
}

void RailStatusPublisher::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    Q_EMIT statusChanged();
}

void RailStatusPublisher::setTone(Tone tone)
{
    if (m_tone == tone)
        return;
    m_tone = tone;
    Q_EMIT statusChanged();
}

void RailStatusPublisher::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    m_label = label;
    Q_EMIT statusChanged();
}

void RailStatusPublisher::setFlag(bool flag)
{
    if (m_flag == flag)
        return;
    m_flag = flag;
    Q_EMIT statusChanged();
}

void RailStatusPublisher::componentComplete()
{
    m_complete = true;
    publish();
}

void RailStatusPublisher::publish()
{
    // The board is held by a QPointer, which turns null when the board is destroyed, so later
    // changes then end here.
    if (!m_complete || !m_board)
        return;
    const auto section = authenticatedSectionFromRawValue(m_section);
    if (!section) {
        qCWarning(lcNavigation) << "rail status for an unknown section" << m_section;
        return;
    }
    std::optional<RailStatus> status;
    if (m_hasStatus) {
        // The cast goes by number, so this class's Tone and RailStatus::Tone must list the same
        // names in the same order.
        status = RailStatus{m_text, static_cast<RailStatus::Tone>(m_tone),
                            m_label.isEmpty() ? std::nullopt : std::optional<QString>(m_label), m_flag};
    }
    // After completion each property change publishes by itself: setting text and then tone sends
    // the new text with the old tone first.
    m_board->setStatus(std::move(status), *section);
}

} // namespace fenlark::navigation
