#pragma once

#include "features/assistant/store/AssistantStore.h"
#include "shell/SidePanelActivity.h"
#include "shell/ToastActivity.h"
#include "shell/SlideOverPresenter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::assistant {

// What the assistant launcher in the page column's corner shows and does: it keeps out of the
// way of side panels and toasts, is offered only while the assistant is available, carries the
// count of unread replies, and opens the assistant on the newest unread conversation with the
// page it was opened from. Main thread only.
class AssistantLauncherHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::shell::SidePanelActivity *panels READ panels WRITE setPanels NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::ToastActivity *toasts READ toasts WRITE setToasts NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::assistant::AssistantStore *assistantStore READ assistantStore WRITE setAssistantStore NOTIFY inputsChanged FINAL)
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *slideOver READ slideOver WRITE setSlideOver NOTIFY inputsChanged FINAL)
    // The page's slug handed to the assistant; "" for none (settings).
    Q_PROPERTY(QString assistantPage READ assistantPage WRITE setAssistantPage NOTIFY inputsChanged FINAL)
    // A side panel or a toast is showing: the launcher steps aside.
    Q_PROPERTY(bool isLauncherHidden READ isLauncherHidden NOTIFY stateChanged FINAL)
    // The launcher is on screen: not hidden, and the assistant is available.
    Q_PROPERTY(bool showsLauncher READ showsLauncher NOTIFY stateChanged FINAL)
    Q_PROPERTY(int unreadCount READ unreadCount NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString accessibilityLabel READ accessibilityLabel NOTIFY stateChanged FINAL)

public:
    explicit AssistantLauncherHost(QObject *parent = nullptr);

    // The hiding rule on its own: the app-wide panel, any page panel or any toast.
    static bool hidesLauncher(bool isGlobalPanelOpen, int openPanelCount, int showingToastCount);
    // The badge's text: none below 1, the count up to 9, then "9+".
    static QString badgeTextFor(int count);

    shell::SidePanelActivity *panels() const { return m_panels; }
    void setPanels(shell::SidePanelActivity *panels);
    shell::ToastActivity *toasts() const { return m_toasts; }
    void setToasts(shell::ToastActivity *toasts);
    AssistantStore *assistantStore() const { return m_assistant; }
    void setAssistantStore(AssistantStore *assistantStore);
    shell::SlideOverPresenter *slideOver() const { return m_slideOver; }
    void setSlideOver(shell::SlideOverPresenter *slideOver) { m_slideOver = slideOver; Q_EMIT inputsChanged(); }
    QString assistantPage() const { return m_page; }
    void setAssistantPage(const QString &page);

    bool isLauncherHidden() const;
    bool showsLauncher() const;
    int unreadCount() const;
    QString badgeText() const { return badgeTextFor(unreadCount()); }
    QString accessibilityLabel() const;

    // The launcher's click after the open dropdowns closed: the newest unread conversation,
    // then the assistant panel for this page.
    Q_INVOKABLE void openAssistant();

Q_SIGNALS:
    void inputsChanged();
    void stateChanged();

private:
    QPointer<shell::SidePanelActivity> m_panels;
    QPointer<shell::ToastActivity> m_toasts;
    QPointer<AssistantStore> m_assistant;
    QPointer<shell::SlideOverPresenter> m_slideOver;
    QString m_page;
};

} // namespace fenlark::assistant
