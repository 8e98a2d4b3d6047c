/*
 * Steps a reader through the introduction pages and runs the turn-on request. The pages are read
 * once at construction, and the labels and flags shown are computed from the page index and the
 * two turn-on flags, so a change to any of these is followed by changed(). A page change also
 * starts a timer that moves the heading focus.
 */
#include "features/assistant/page/AssistantOnboardingModel.h"

#include "features/assistant/exports/AssistantIntro.h"

#include <QCoreApplication>
#include <QPointer>

namespace fenlark::assistant {

namespace {
// A reader moves to the new page's heading once the page is in place.
constexpr std::chrono::milliseconds kHeadingFocusDelay{100};

struct AssistantOnboardingModelTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantOnboarding)
};

// The title doubles as the row's key, so two pages with the same title would share a key.
std::vector<AssistantIntroRow> rowsOf(const std::vector<AssistantIntroPage> &pages)
{
    std::vector<AssistantIntroRow> rows;
    for (const AssistantIntroPage &page : pages)
        rows.push_back({page.title, page.symbol, page.title, page.lines});
    return rows;
}
} // namespace

AssistantOnboardingModel::AssistantOnboardingModel(QString firstName, bool onThisComputer, TurnOn turnOn,
                                                         realtime::TimerSource &timers, QObject *parent)
    : QObject(parent)
    , m_pages(rowsOf(AssistantIntro::onboardingPages(firstName, onThisComputer)))
    , m_turnOn(std::move(turnOn))
    , m_timers(timers)
{
    using listmodel::field;
    using Row = AssistantIntroRow;
    m_about = std::make_unique<listmodel::KeyedList<Row>>(
        listmodel::KeyedList<Row>::Roles{{"key", field<&Row::key>}, {"symbol", field<&Row::symbol>}, {"title", field<&Row::title>},
                                         {"lines", field<&Row::lines>}},
        this);
    m_about->setRows(rowsOf(AssistantIntro::aboutSections(onThisComputer)));
}

AssistantOnboardingModel::~AssistantOnboardingModel() = default;

QString AssistantOnboardingModel::pageLabel() const
{
    return AssistantOnboardingModelTexts::tr("Fenlark Intelligence introduction, page %1 of %2").arg(m_index + 1).arg(pageCount());
}

QString AssistantOnboardingModel::symbolAt(int index) const
{
    return index >= 0 && index < pageCount() ? m_pages[static_cast<std::size_t>(index)].symbol : QString();
}

QString AssistantOnboardingModel::titleAt(int index) const
{
    return index >= 0 && index < pageCount() ? m_pages[static_cast<std::size_t>(index)].title : QString();
}

QStringList AssistantOnboardingModel::linesAt(int index) const
{
    return index >= 0 && index < pageCount() ? m_pages[static_cast<std::size_t>(index)].lines : QStringList();
}

QString AssistantOnboardingModel::turnOnLabel() const
{
    return m_turningOn ? AssistantOnboardingModelTexts::tr("Turning on\u2026") : AssistantOnboardingModelTexts::tr("Turn on Fenlark Intelligence");
}

void AssistantOnboardingModel::go(int index)
{
    // Going back from the first page arrives here as -1 and going on from the last as pageCount(),
    // so next() and back() need no check of their own.
    if (index < 0 || index >= pageCount() || index == m_index)
        return;
    m_index = index;
    m_failed = false;
    Q_EMIT changed();
    // One handle is kept, so a quick second page change replaces the earlier timer and the focus
    // goes to the page last reached.
    m_focusTimer = m_timers.start(kHeadingFocusDelay, [this, index] {
        m_focusedHeading = index;
        Q_EMIT focusedHeadingChanged();
    });
}

void AssistantOnboardingModel::turnOn()
{
    if (m_turningOn || !m_turnOn)
        return;
    // Raised before the call below, so that an answer given from within it finds the flag up and
    // clears it.
    m_turningOn = true;
    m_failed = false;
    Q_EMIT changed();
    // The answer can come after the model is gone: the QPointer is null by then, where a captured
    // this would dangle.
    QPointer<AssistantOnboardingModel> self(this);
    m_turnOn([self](bool ok) {
        if (!self)
            return;
        self->m_turningOn = false;
        self->m_failed = !ok;
        Q_EMIT self->changed();
    });
}

} // namespace fenlark::assistant
