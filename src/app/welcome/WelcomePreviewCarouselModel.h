#pragma once

#include "platform/realtime/ClientOptions.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

namespace fenlark::app {

// The welcome carousel's state: which sample page is shown, the strip's slide and drag, the
// measured page heights, and the timed advance to the next page. The view draws the strip at
// `slideOffset` and animates each change with `slideAnimation`; it reports the end of a slide
// with slideFinished(). Main thread only.
class WelcomePreviewCarouselModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool isAnimating READ isAnimating WRITE setAnimating NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool voiceOverEnabled READ voiceOverEnabled WRITE setVoiceOverEnabled NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY inputsChanged FINAL)
    Q_PROPERTY(qreal pageWidth READ pageWidth WRITE setPageWidth NOTIFY pageWidthChanged FINAL)
    Q_PROPERTY(fenlark::app::WelcomePreviewCarouselModel::Page selection READ selection NOTIFY selectionChanged FINAL)
    Q_PROPERTY(qreal slideOffset READ slideOffset NOTIFY slideOffsetChanged FINAL)
    Q_PROPERTY(fenlark::app::WelcomePreviewCarouselModel::SlideAnimation slideAnimation READ slideAnimation NOTIFY slideAnimationChanged FINAL)
    Q_PROPERTY(bool isTransitioning READ isTransitioning NOTIFY isTransitioningChanged FINAL)
    Q_PROPERTY(bool isDragging READ isDragging NOTIFY isDraggingChanged FINAL)
    Q_PROPERTY(qreal stripHeight READ stripHeight NOTIFY stripHeightChanged FINAL)
    Q_PROPERTY(bool budgetAnimating READ budgetAnimating NOTIFY budgetAnimatingChanged FINAL)
    Q_PROPERTY(QString autoAdvanceKey READ autoAdvanceKey NOTIFY autoAdvanceKeyChanged FINAL)
    Q_PROPERTY(int slideDuration READ slideDuration CONSTANT FINAL)
    Q_PROPERTY(int springBackDuration READ springBackDuration CONSTANT FINAL)
    Q_PROPERTY(qreal dragMinimumDistance READ dragMinimumDistance CONSTANT FINAL)

public:
    enum Page { Budget, Categories, Savings };
    Q_ENUM(Page)
    static constexpr int pageCount = 3;

    // How the view moves the strip to a new `slideOffset`.
    enum SlideAnimation {
        NoAnimation, // at once
        Slide,       // ease-in-out over slideDuration; the view then calls slideFinished()
        SpringBack,  // ease-out over springBackDuration
    };
    Q_ENUM(SlideAnimation)

    static constexpr std::chrono::milliseconds autoAdvanceDelay{6000};
    static constexpr qreal fallbackStripHeight = 310;
    static constexpr qreal throwThreshold = 0.2; // of the page width

    explicit WelcomePreviewCarouselModel(QObject *parent = nullptr);
    WelcomePreviewCarouselModel(realtime::TimerSource &timers, QObject *parent = nullptr);
    ~WelcomePreviewCarouselModel() override;

    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    bool isAnimating() const { return m_isAnimating; }
    void setAnimating(bool animating);
    bool voiceOverEnabled() const { return m_voiceOverEnabled; }
    void setVoiceOverEnabled(bool enabled);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);
    qreal pageWidth() const { return m_pageWidth; }
    void setPageWidth(qreal width);

    Page selection() const { return m_selection; }
    qreal slideOffset() const { return m_slideOffset; }
    SlideAnimation slideAnimation() const { return m_slideAnimation; }
    bool isTransitioning() const { return m_isTransitioning; }
    bool isDragging() const { return m_isDragging; }
    qreal stripHeight() const;
    bool budgetAnimating() const { return m_isAnimating && m_selection == Budget; }
    QString autoAdvanceKey() const;

    int slideDuration() const { return 600; }
    int springBackDuration() const { return 200; }
    qreal dragMinimumDistance() const { return 20; }

    // The page at `offset` (-1, 0, +1) from the selection; the pages wrap around.
    Page pageAt(int offset) const;
    Q_INVOKABLE static fenlark::app::WelcomePreviewCarouselModel::Page
    pageAfter(fenlark::app::WelcomePreviewCarouselModel::Page page, int offset);
    // Where `page` stands from `selection`: -1, 0 or +1, the slot it is drawn in.
    Q_INVOKABLE static int placeOf(fenlark::app::WelcomePreviewCarouselModel::Page page,
                                   fenlark::app::WelcomePreviewCarouselModel::Page selection);
    Q_INVOKABLE static QString pageTitle(fenlark::app::WelcomePreviewCarouselModel::Page page);
    // The accessibility label of a page's dot.
    Q_INVOKABLE static QString dotLabel(fenlark::app::WelcomePreviewCarouselModel::Page page);
    // The opacity of a page slot displaced `displacement` points from the middle of a strip
    // `width` wide: whole at rest, fading out towards a page width away.
    Q_INVOKABLE static qreal slotOpacity(qreal displacement, qreal width);
    // Where a drag would come to rest at its current speed (points per second).
    Q_INVOKABLE static qreal predictedEndTranslation(qreal translation, qreal velocity);

    // One page forward (+1) or back (-1).
    Q_INVOKABLE void step(int direction);
    // A dot was pressed.
    Q_INVOKABLE void select(fenlark::app::WelcomePreviewCarouselModel::Page page);
    Q_INVOKABLE void dragChanged(qreal translationX, qreal translationY);
    Q_INVOKABLE void dragEnded(qreal translationX, qreal translationY, qreal predictedEndX);
    // The slide asked for by step() has come to rest.
    Q_INVOKABLE void slideFinished();
    Q_INVOKABLE void setPageHeight(fenlark::app::WelcomePreviewCarouselModel::Page page, qreal height);

Q_SIGNALS:
    void inputsChanged();
    void pageWidthChanged();
    void selectionChanged();
    void slideAnimationChanged();
    void slideOffsetChanged();
    void isTransitioningChanged();
    void isDraggingChanged();
    void stripHeightChanged();
    void budgetAnimatingChanged();
    void autoAdvanceKeyChanged();

private:
    void setSlide(qreal offset, SlideAnimation animation);
    void setTransitioning(bool transitioning);
    void setDragging(bool dragging);
    void setSelection(Page page);
    void inputChanged(bool budgetWas);
    void updateAutoAdvance();

    std::unique_ptr<realtime::TimerSource> m_ownTimers;
    realtime::TimerSource &m_timers;
    bool m_isActive = false;
    bool m_isAnimating = false;
    bool m_voiceOverEnabled = false;
    bool m_reduceMotion = false;
    qreal m_pageWidth = 0;
    Page m_selection = Budget;
    Page m_target = Budget;
    qreal m_slideOffset = 0;
    SlideAnimation m_slideAnimation = NoAnimation;
    bool m_isTransitioning = false;
    bool m_isDragging = false;
    QHash<int, qreal> m_heights;
    QString m_autoAdvanceKey;
    std::unique_ptr<realtime::TimerSource::Handle> m_autoAdvance;
};

} // namespace fenlark::app
