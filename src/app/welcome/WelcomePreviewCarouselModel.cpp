/*
 * Moves a three-page carousel by sliding the strip one page width, then swapping the selection and
 * putting the strip back at zero. Timer, dots and throws all go through step(), which sets the
 * target and the slide; slideFinished() completes the move. While a slide is under way, further
 * steps and drags are ignored. Changes to the inputs, the selection or the drag state end in
 * updateAutoAdvance(), which compares a key of those values to decide whether the timer must
 * restart.
 */
#include "app/welcome/WelcomePreviewCarouselModel.h"

#include "platform/realtime/QtTimerSource.h"

#include <QtMath>

#include <algorithm>

namespace fenlark::app {

namespace {

QLatin1StringView flag(bool value)
{
    return value ? QLatin1StringView("true") : QLatin1StringView("false");
}

// The platform's normal scroll deceleration: the speed keeps this share per millisecond.
constexpr qreal decelerationPerMs = 0.998;

} // namespace

WelcomePreviewCarouselModel::WelcomePreviewCarouselModel(QObject *parent)
    : QObject(parent)
    , m_ownTimers(std::make_unique<realtime::QtTimerSource>())
    , m_timers(*m_ownTimers)
{
    // Records the starting state, so that only a real change from it counts as a new key.
    m_autoAdvanceKey = autoAdvanceKey();
}

WelcomePreviewCarouselModel::WelcomePreviewCarouselModel(realtime::TimerSource &timers, QObject *parent)
    : QObject(parent)
    , m_timers(timers)
{
    m_autoAdvanceKey = autoAdvanceKey();
}

WelcomePreviewCarouselModel::~WelcomePreviewCarouselModel()
{
    m_autoAdvance.reset(); // before the timers it came from
}

void WelcomePreviewCarouselModel::setActive(bool active)
{
    if (active == m_isActive)
        return;
    const bool budgetWas = budgetAnimating();
    m_isActive = active;
    inputChanged(budgetWas);
}

void WelcomePreviewCarouselModel::setAnimating(bool animating)
{
    if (animating == m_isAnimating)
        return;
    // Taken before the write: budgetAnimating() is computed from this field, so the old answer
    // could not be had afterwards.
    const bool budgetWas = budgetAnimating();
    m_isAnimating = animating;
    inputChanged(budgetWas);
}

void WelcomePreviewCarouselModel::setVoiceOverEnabled(bool enabled)
{
    if (enabled == m_voiceOverEnabled)
        return;
    const bool budgetWas = budgetAnimating();
    m_voiceOverEnabled = enabled;
    inputChanged(budgetWas);
}

void WelcomePreviewCarouselModel::setReduceMotion(bool reduce)
{
    if (reduce == m_reduceMotion)
        return;
    const bool budgetWas = budgetAnimating();
    m_reduceMotion = reduce;
    inputChanged(budgetWas);
}

void WelcomePreviewCarouselModel::inputChanged(bool budgetWas)
{
    Q_EMIT inputsChanged();
    if (budgetWas != budgetAnimating())
        Q_EMIT budgetAnimatingChanged();
    updateAutoAdvance();
}

void WelcomePreviewCarouselModel::setPageWidth(qreal width)
{
    if (width == m_pageWidth)
        return;
    m_pageWidth = width;
    Q_EMIT pageWidthChanged();
}

qreal WelcomePreviewCarouselModel::stripHeight() const
{
    // Until a page has been measured, the fallback gives the strip a height.
    if (m_heights.isEmpty())
        return fallbackStripHeight;
    qreal tallest = 0;
    for (const qreal height : m_heights)
        tallest = std::max(tallest, height);
    return tallest;
}

QString WelcomePreviewCarouselModel::autoAdvanceKey() const
{
    // The animating flag is left out on purpose of the key's use: changing it does not restart the
    // wait. At the start the key reads "false-0-false-false-false".
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(flag(m_isActive))
        .arg(int(m_selection))
        .arg(flag(m_voiceOverEnabled), flag(m_reduceMotion), flag(m_isDragging));
}

WelcomePreviewCarouselModel::Page WelcomePreviewCarouselModel::pageAfter(Page page, int offset)
{
    // The remainder of a negative number is negative in C++, hence the added pageCount: Budget
    // with offset -1 gives -1, then 2, which is Savings.
    return Page(((int(page) + offset) % pageCount + pageCount) % pageCount);
}

int WelcomePreviewCarouselModel::placeOf(Page page, Page selection)
{
    const int ahead = ((int(page) - int(selection)) % pageCount + pageCount) % pageCount;
    // Takes the shorter way round: from Budget, Savings is 2 ahead, more than 3 / 2 = 1, so it
    // stands at -1.
    return ahead > pageCount / 2 ? ahead - pageCount : ahead;
}

WelcomePreviewCarouselModel::Page WelcomePreviewCarouselModel::pageAt(int offset) const
{
    return pageAfter(m_selection, offset);
}

QString WelcomePreviewCarouselModel::pageTitle(Page page)
{
    switch (page) {
    case Budget:
        return tr("Monthly plan");
    case Categories:
        return tr("Top categories");
    case Savings:
        return tr("Savings goals");
    }
    return {};
}

QString WelcomePreviewCarouselModel::dotLabel(Page page)
{
    return tr("Show %1 example").arg(pageTitle(page));
}

qreal WelcomePreviewCarouselModel::slotOpacity(qreal displacement, qreal width)
{
    // Before layout the width is 0; this avoids dividing by it and shows the middle slot alone.
    if (width <= 0)
        return displacement == 0 ? 1 : 0;
    // At a width of 400, a slot 100 away has opacity 0.75, and one 400 or more away has 0.
    return std::clamp(1 - qAbs(displacement) / width, qreal(0), qreal(1));
}

qreal WelcomePreviewCarouselModel::predictedEndTranslation(qreal translation, qreal velocity)
{
    // The distance a throw travels while its speed decays geometrically to rest.
    return translation + velocity / 1000.0 * decelerationPerMs / (1.0 - decelerationPerMs);
}

void WelcomePreviewCarouselModel::step(int direction)
{
    // Without a page width there is no distance to slide.
    if (m_isTransitioning || m_pageWidth <= 0 || (direction != 1 && direction != -1))
        return;
    m_target = pageAt(direction);
    // Set before the slide, because slideFinished() does nothing unless a transition is under way.
    setTransitioning(true);
    // Going forward moves the strip left: direction 1 at a width of 400 gives -400.
    const qreal target = -direction * m_pageWidth;
    // Nothing would move: no animation, so no end of one to wait for.
    if (m_reduceMotion || target == m_slideOffset) {
        slideFinished();
        return;
    }
    setSlide(target, Slide);
}

void WelcomePreviewCarouselModel::slideFinished()
{
    // A late or repeated report from the view must not apply the old target again.
    if (!m_isTransitioning)
        return;
    // The new middle page shows what its neighbour showed at the same place: nothing jumps.
    setSlide(0, NoAnimation);
    // The selection changes while the transition flag is still set, so a step() made by a listener
    // of selectionChanged is refused and cannot replace m_target halfway.
    setSelection(m_target);
    setTransitioning(false);
}

void WelcomePreviewCarouselModel::select(Page page)
{
    if (page == m_selection)
        return;
    // With three pages, one that is neither selected nor next must be the previous one. A fourth
    // page would break this.
    step(page == pageAt(1) ? 1 : -1);
}

void WelcomePreviewCarouselModel::dragChanged(qreal translationX, qreal translationY)
{
    if (m_isTransitioning)
        return;
    // A mostly vertical movement, or an exact diagonal, leaves the strip where it is.
    if (qAbs(translationX) <= qAbs(translationY))
        return;
    setDragging(true);
    setSlide(translationX, NoAnimation);
}

void WelcomePreviewCarouselModel::dragEnded(qreal translationX, qreal translationY, qreal predictedEndX)
{
    // Cleared before the early return, so that a drag ending during a slide does not leave the
    // timer paused.
    setDragging(false);
    if (m_isTransitioning)
        return;
    // At a width of 400 the threshold is 80: a mostly horizontal drag predicted to end at -90
    // steps forward, one at -70 goes back to the middle.
    if (qAbs(predictedEndX) > throwThreshold * m_pageWidth && qAbs(translationX) > qAbs(translationY)) {
        step(predictedEndX < 0 ? 1 : -1);
        return;
    }
    setSlide(0, m_reduceMotion ? NoAnimation : SpringBack);
}

void WelcomePreviewCarouselModel::setPageHeight(Page page, qreal height)
{
    const auto found = m_heights.constFind(int(page));
    if (found != m_heights.constEnd() && *found == height)
        return;
    // Only the tallest page counts: with heights 300 and 320, growing the first to 310 emits
    // nothing.
    const qreal before = stripHeight();
    m_heights.insert(int(page), height);
    if (before != stripHeight())
        Q_EMIT stripHeightChanged();
}

void WelcomePreviewCarouselModel::setSlide(qreal offset, SlideAnimation animation)
{
    // The animation first: the view reads it when the offset changes.
    if (animation != m_slideAnimation) {
        m_slideAnimation = animation;
        Q_EMIT slideAnimationChanged();
    }
    if (offset != m_slideOffset) {
        m_slideOffset = offset;
        Q_EMIT slideOffsetChanged();
    }
}

void WelcomePreviewCarouselModel::setTransitioning(bool transitioning)
{
    if (transitioning == m_isTransitioning)
        return;
    m_isTransitioning = transitioning;
    Q_EMIT isTransitioningChanged();
}

void WelcomePreviewCarouselModel::setDragging(bool dragging)
{
    if (dragging == m_isDragging)
        return;
    m_isDragging = dragging;
    Q_EMIT isDraggingChanged();
    updateAutoAdvance();
}

void WelcomePreviewCarouselModel::setSelection(Page page)
{
    if (page == m_selection)
        return;
    const bool budgetWas = budgetAnimating();
    m_selection = page;
    Q_EMIT selectionChanged();
    if (budgetWas != budgetAnimating())
        Q_EMIT budgetAnimatingChanged();
    updateAutoAdvance();
}

void WelcomePreviewCarouselModel::updateAutoAdvance()
{
    const QString key = autoAdvanceKey();
    // An unchanged key keeps the running timer, so unrelated updates do not postpone the next
    // page.
    if (key == m_autoAdvanceKey)
        return;
    m_autoAdvanceKey = key;
    Q_EMIT autoAdvanceKeyChanged();
    // Dropped before the checks, so that a carousel that has to stand still keeps no timer from
    // its earlier state.
    m_autoAdvance.reset();
    if (!m_isActive || m_isDragging || m_voiceOverEnabled || m_reduceMotion)
        return;
    m_autoAdvance = m_timers.start(autoAdvanceDelay, [this] { step(1); });
}

} // namespace fenlark::app
