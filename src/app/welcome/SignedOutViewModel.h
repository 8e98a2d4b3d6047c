#pragma once

#include "app/welcome/AuthSheetMode.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::app {

// What the welcome screen decides from its inputs: the buttons or the progress row, whether the
// carousel may turn and animate, and how wide the header may grow.
class SignedOutViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool clerkLoaded READ clerkLoaded WRITE setClerkLoaded NOTIFY changed FINAL)
    Q_PROPERTY(bool sceneActive READ sceneActive WRITE setSceneActive NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::app::AuthSheet::AuthSheetMode presentedAuthMode READ presentedAuthMode WRITE setPresentedAuthMode NOTIFY changed FINAL)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY changed FINAL)
    Q_PROPERTY(bool accessibilityTextSize READ accessibilityTextSize WRITE setAccessibilityTextSize NOTIFY changed FINAL)
    Q_PROPERTY(bool showsActions READ showsActions NOTIFY changed FINAL)
    Q_PROPERTY(bool carouselActive READ carouselActive NOTIFY changed FINAL)
    Q_PROPERTY(bool carouselAnimating READ carouselAnimating NOTIFY changed FINAL)
    Q_PROPERTY(qreal headerMaxWidth READ headerMaxWidth NOTIFY changed FINAL)

public:
    static constexpr qreal headerWidth = 480;
    static constexpr qreal accessibleHeaderWidth = 560;

    using QObject::QObject;

    bool clerkLoaded() const { return m_clerkLoaded; }
    void setClerkLoaded(bool loaded) { set(m_clerkLoaded, loaded); }
    bool sceneActive() const { return m_sceneActive; }
    void setSceneActive(bool active) { set(m_sceneActive, active); }
    AuthSheetMode presentedAuthMode() const { return m_mode; }
    void setPresentedAuthMode(AuthSheetMode mode);
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce) { set(m_reduceMotion, reduce); }
    bool accessibilityTextSize() const { return m_accessibilityTextSize; }
    void setAccessibilityTextSize(bool accessible) { set(m_accessibilityTextSize, accessible); }

    // Until the client has loaded no flow can start, so only a progress row shows.
    bool showsActions() const { return m_clerkLoaded; }
    // The carousel stands still while the window is in the background and while a hosted flow
    // is requested or running.
    bool carouselActive() const { return m_sceneActive && m_mode == AuthSheetMode::None; }
    bool carouselAnimating() const { return carouselActive() && !m_reduceMotion; }
    qreal headerMaxWidth() const { return m_accessibilityTextSize ? accessibleHeaderWidth : headerWidth; }

Q_SIGNALS:
    void changed();

private:
    void set(bool &field, bool value);

    bool m_clerkLoaded = false;
    bool m_sceneActive = true;
    AuthSheetMode m_mode = AuthSheetMode::None;
    bool m_reduceMotion = false;
    bool m_accessibilityTextSize = false;
};

} // namespace fenlark::app
