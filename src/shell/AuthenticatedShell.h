#pragma once

#include "navigation/RailStatusBoard.h"
#include "navigation/SectionNavigator.h"
#include "backend/records/BackendConnectionState.h"
#include "platform/reactive/CurrentValueSubject.h"
#include "platform/realtime/ClientOptions.h"
#include "shell/ChartWarmup.h"
#include "shell/CommandCenter.h"
#include "shell/Destination.h"
#include "shell/EscapeStack.h"
#include "shell/GlobalSidePanel.h"
#include "shell/HeaderActionsKey.h"
#include "shell/NotificationCounter.h"
#include "shell/IssueBreadcrumbs.h"
#include "shell/AccountSettings.h"
#include "shell/PageStoresOwner.h"
#include "shell/PageSubScreen.h"
#include "shell/SidePanelActivity.h"
#include "shell/InstitutionLogoCatalog.h"
#include "shell/ToastActivity.h"
#include "shell/WriteAccess.h"
#include "shell/FeatureRegistry.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSettings;

namespace fenlark::shell {

// The signed-in window's state: the shown destination, the sidebar's collapse, the page stores
// of the household and the side panels. Every way of navigating ends here, in a change of the
// selection or a presented panel: the sidebar, in-app links (the navigator), menu commands and
// quick add. Main thread only.
class AuthenticatedShell : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selection READ selectionText WRITE selectText NOTIFY selectionChanged FINAL)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY headerTitleChanged FINAL)
    Q_PROPERTY(QString assistantPageSlug READ assistantPageSlug NOTIFY selectionChanged FINAL)
    Q_PROPERTY(bool isSidebarCollapsed READ isSidebarCollapsed WRITE setSidebarCollapsed NOTIFY sidebarChanged FINAL)
    Q_PROPERTY(bool sidebarShowsCollapsed READ sidebarShowsCollapsed NOTIFY sidebarChanged FINAL)
    Q_PROPERTY(bool isPanelCrowded READ isPanelCrowded NOTIFY sidebarChanged FINAL)
    Q_PROPERTY(int sidebarWidth READ sidebarWidth NOTIFY sidebarChanged FINAL)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY sidebarChanged FINAL)
    Q_PROPERTY(fenlark::navigation::SectionNavigator *navigator READ navigator CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::CommandCenter *commandCenter READ commandCenter CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SlideOverPresenter *slideOver READ slideOver CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::GlobalSidePanel *globalPanel READ globalPanel CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SidePanelActivity *panels READ panels CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::EscapeStack *escapeStack READ escapeStack CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::ToastActivity *toasts READ toasts CONSTANT FINAL)
    // The shown page's screen in place of its own, whose title the header shows with a way back.
    Q_PROPERTY(fenlark::shell::PageSubScreen *subScreen READ subScreen CONSTANT FINAL)
    // The backend's institution logos, for every institution badge of the window.
    Q_PROPERTY(fenlark::shell::InstitutionLogoCatalog *institutionLogos READ institutionLogos CONSTANT FINAL)
    // Where the page puts actions into the header band (HeaderActions).
    Q_PROPERTY(fenlark::shell::HeaderActionsKey *headerActions READ headerActions CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::PageStoresOwner *pageStoresOwner READ pageStoresOwner CONSTANT FINAL)
    Q_PROPERTY(fenlark::shell::SessionPageStores *stores READ stores NOTIFY storesChanged FINAL)
    Q_PROPERTY(fenlark::navigation::RailStatusBoard *statusBoard READ statusBoard NOTIFY storesChanged FINAL)
    // Bumped on every change of the sidebar's status lines, so rows re-read them.
    Q_PROPERTY(int statusRevision READ statusRevision NOTIFY statusRevisionChanged FINAL)
    // [{heading, items: [{section, name, icon}]}] in sidebar order.
    Q_PROPERTY(QVariantList sidebarGroups READ sidebarGroups CONSTANT FINAL)
    // [{action, title, icon, accessibilityLabel}] in menu order.
    Q_PROPERTY(QVariantList quickAddItems READ quickAddItems CONSTANT FINAL)
    // The registered panel views by route kind name, and the views over the page column.
    Q_PROPERTY(QVariantMap panelUrls READ panelUrls CONSTANT FINAL)
    Q_PROPERTY(QVariantList overlayUrls READ overlayUrls CONSTANT FINAL)
    // The registered view under the bell, made with `shell`; "" for none.
    Q_PROPERTY(QString bellDropdownUrl READ bellDropdownUrl CONSTANT FINAL)
    Q_PROPERTY(QString accountName READ accountName NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString accountInitials READ accountInitials NOTIFY accountChanged FINAL)
    Q_PROPERTY(QString accountEmail READ accountEmail NOTIFY accountChanged FINAL)
    // The account button's picture; empty for none (the initials show).
    Q_PROPERTY(QUrl accountImageUrl READ accountImageUrl NOTIFY accountChanged FINAL)
    Q_PROPERTY(bool isSigningOut READ isSigningOut NOTIFY isSigningOutChanged FINAL)
    // The unread count of the signed-in scope's notifications; null without one.
    Q_PROPERTY(fenlark::shell::NotificationCounter *notificationStore READ notificationStore CONSTANT FINAL)
    // The transient message at the bottom of the window; "" for none.
    Q_PROPERTY(QString toastMessage READ toastMessage NOTIFY toastMessageChanged FINAL)
    // The signed-in member may only look at the household; the banner's text says so.
    Q_PROPERTY(bool isReadOnly READ isReadOnly NOTIFY isReadOnlyChanged FINAL)
    Q_PROPERTY(QString readOnlyNotice READ readOnlyNotice CONSTANT FINAL)

public:
    // Sign-out belongs to the app: the shell only asks for it, in this order.
    struct SignOutHooks
    {
        // What must end before signing out (the features' sign-out steps); `done` runs when it
        // finished (it never fails). None: the registered steps.
        std::function<void(std::function<void()> done)> beforeSignOut;
        // Puts back what ended above, after a sign-out that failed. None: the registered steps'.
        std::function<void()> undoBeforeSignOut;
        // Signs out of the sign-in service; `done` gets an error text, or none on success.
        std::function<void(std::function<void(std::optional<QString> error)> done)> signOut;
    };

    struct Dependencies
    {
        backend::BackendSession *backend = nullptr;
        const FeatureRegistry *features = nullptr;         // none: no feature pages, stores or links
        std::shared_ptr<realtime::TimerSource> timers;     // none: Qt timers
        CommandCenter *commandCenter = nullptr;         // none: one of its own
        SlideOverPresenter *slideOver = nullptr;           // none: one of its own
        QSettings *settings = nullptr;                     // none: nothing is remembered
        std::optional<QString> organizationId;             // the household last active, if known
        std::function<void()> refreshAuthentication;       // none: the facade's
        std::function<void()> refreshCurrentMonth;         // none: the facade's
        SignOutHooks signOut;
        IssueBreadcrumbs *breadcrumbs = nullptr;          // none: a list of its own
        ToastActivity *toasts = nullptr;               // none: a record of its own
        NotificationCounter *notifications = nullptr;  // none: the registered bell's count
    };

    explicit AuthenticatedShell(QObject *parent = nullptr);
    explicit AuthenticatedShell(Dependencies dependencies, QObject *parent = nullptr);
    ~AuthenticatedShell() override;

    const Destination &selection() const { return m_selection; }
    void select(const Destination &destination);
    QString selectionText() const { return m_selection.storedText(); }
    // Unknown texts change nothing.
    void selectText(const QString &text);

    QString headerTitle() const;
    QString assistantPageSlug() const;

    bool isSidebarCollapsed() const { return m_isSidebarCollapsed; }
    void setSidebarCollapsed(bool collapsed);
    bool isPanelCrowded() const;
    bool sidebarShowsCollapsed() const { return m_isSidebarCollapsed || isPanelCrowded(); }
    int sidebarWidth() const { return sidebarShowsCollapsed() ? 78 : 240; }
    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);

    navigation::SectionNavigator *navigator() const { return m_navigator; }
    CommandCenter *commandCenter() const { return m_commandCenter; }
    SlideOverPresenter *slideOver() const { return m_slideOver; }
    GlobalSidePanel *globalPanel() const { return m_globalPanel; }
    SidePanelActivity *panels() const { return m_panels; }
    EscapeStack *escapeStack() const { return m_escapeStack; }
    ToastActivity *toasts() const { return m_toasts; }
    PageSubScreen *subScreen() const { return m_subScreen; }
    InstitutionLogoCatalog *institutionLogos() const { return m_institutionLogos; }
    HeaderActionsKey *headerActions() const { return m_headerActions; }
    const IssueBreadcrumbs &breadcrumbs() const { return *m_breadcrumbs; }
    PageStoresOwner *pageStoresOwner() const { return m_owner.get(); }
    SessionPageStores *stores() const;
    navigation::RailStatusBoard *statusBoard() const;
    int statusRevision() const { return m_statusRevision; }

    void perform(const CommandCenter::Request &request);
    // A quick-add entry by its raw value ("transaction", ...); unknown values do nothing.
    Q_INVOKABLE void quickAddNamed(const QString &action);
    // A route by its registered kind's name, for the kinds that open without a record
    // ("addTransaction", "intelligence" from no page, ...). Other names present nothing.
    Q_INVOKABLE bool presentRouteNamed(const QString &name);
    // The registered page view of a destination; "" for none.
    Q_INVOKABLE QString pageUrl(const QString &destination) const;
    // The page view a new window opens on (the selection kept from the last run, else the
    // dashboard's), so it can be loaded ahead; empty for none.
    static QUrl openingPageView(const QSettings &settings, const FeatureRegistry &features);
    // Called just before the destination's page is built: starts what it shows first.
    Q_INVOKABLE void startPage(const QString &destination) const;
    // The initial properties of a registered view for the provided services it takes.
    Q_INVOKABLE QVariantMap pageServices(const QString &destination) const;
    Q_INVOKABLE QVariantMap panelServices(const QString &kindName) const;
    Q_INVOKABLE QVariantMap overlayServices(int index) const;
    // The address of an in-app tip's view, "" when the app gave none.
    Q_INVOKABLE QString tipView(const QString &tipId) const { return m_features->tipView(tipId).toString(); }
    const FeatureRegistry &features() const { return *m_features; }
    realtime::TimerSource &timers() const { return *m_timers; }
    // Keeps an object a feature attached to this window; it goes first when the window goes.
    void keep(std::unique_ptr<QObject> object) { m_kept.push_back(std::move(object)); }
    Q_INVOKABLE void openSettings() { select(Destination::settings()); }
    // The window came on screen: 0.8 s later the chart drawing is exercised, once per process.
    Q_INVOKABLE void startChartWarmup() { m_chartWarmup->start(); }
    bool isChartWarmupWaiting() const { return m_chartWarmup->isWaiting(); }
    // A tapped notification's or the assistant's in-app path.
    Q_INVOKABLE void followLink(const QString &path);

    // What a sidebar row shows for a section: {hasStatus, text, tone, label, flag, help,
    // accessibilityLabel, showsDot}. `revision` only ties a QML binding to statusRevision.
    Q_INVOKABLE QVariantMap rowInfo(const QString &section, const QString &name, bool collapsed, int revision = 0) const;

    // The signed-in person, from the sign-in service, and the name of the profile on the server.
    void setAccountUser(std::optional<QString> firstName, std::optional<QString> lastName, std::optional<QString> email,
                        std::optional<QString> imageUrl = std::nullopt);
    void setProfileName(std::optional<QString> name);
    QString accountName() const;
    QString accountInitials() const;
    QString accountEmail() const { return m_email.value_or(QString()); }
    const std::optional<QString> &accountFirstName() const { return m_firstName; }
    QUrl accountImageUrl() const;
    // The account button's own store, made by the descriptor of the page store it shares;
    // none when that store is not registered.
    AccountSettings *accountSettings() const { return m_accountSettings.get(); }
    // The account button came on screen: its store is bound to the facade, once per facade.
    Q_INVOKABLE void bindAccountSettings();
    // The menu's light and dark switch: the server hears the newly chosen appearance.
    Q_INVOKABLE void sendThemePreference(bool dark);

    Q_INVOKABLE void signOut();
    NotificationCounter *notificationStore() const
    {
        return m_deps.notifications ? m_deps.notifications : m_features->bellCounter();
    }
    // The notification centre's height below the bell: four fifths of the window, at most 640;
    // 640 when the window is unknown (0).
    Q_INVOKABLE static qreal notificationCenterHeight(qreal windowHeight);
    bool isSigningOut() const { return m_isSigningOut; }
    QString toastMessage() const { return m_toastMessage; }
    Q_INVOKABLE void dismissToast();
    // A passing notice from outside the window's pages (the app's own data), as its toast.
    void showNotice(const QString &message) { showToast(message); }
    // False while no feature provides the write access.
    bool isReadOnly() const;
    QString readOnlyNotice() const;

    QVariantList sidebarGroups() const;
    QVariantList quickAddItems() const;
    QVariantMap panelUrls() const;
    QVariantList overlayUrls() const;
    QString bellDropdownUrl() const { return m_features->bellDropdown().toString(); }

Q_SIGNALS:
    void selectionChanged();
    void headerTitleChanged();
    void sidebarChanged();
    void storesChanged();
    void statusRevisionChanged();
    void accountChanged();
    void isSigningOutChanged();
    void toastMessageChanged();
    void isReadOnlyChanged();
    // Open dropdown menus should close (every change of the selection).
    void closeDropdownsRequested();
    // Text editing in the window should end (every change of the selection).
    void endEditingRequested();

private:
    void wire();
    void restoreSelection();
    void pendingSectionChanged();
    void pendingLinkChanged();
    void commandRequested();
    void showToast(const QString &message);
    void makeAccountSettings();

    Dependencies m_deps;
    std::shared_ptr<realtime::TimerSource> m_timers;
    FeatureRegistry m_noFeatures;
    std::vector<std::unique_ptr<QObject>> m_kept;
    const FeatureRegistry *m_features = nullptr;
    rx::CurrentValueSubject<records::BackendConnectionState> m_noConnection{records::BackendConnectionState::idle()};
    navigation::SectionNavigator *m_navigator = nullptr;
    CommandCenter *m_commandCenter = nullptr;
    SlideOverPresenter *m_slideOver = nullptr;
    SidePanelActivity *m_panels = nullptr;
    EscapeStack *m_escapeStack = nullptr;
    QPointer<ToastActivity> m_toasts;
    PageSubScreen *m_subScreen = nullptr;
    InstitutionLogoCatalog *m_institutionLogos = nullptr;
    QUuid m_toastToken = QUuid::createUuid();
    GlobalSidePanel *m_globalPanel = nullptr;
    HeaderActionsKey *m_headerActions = nullptr;
    IssueBreadcrumbs m_ownBreadcrumbs;
    IssueBreadcrumbs *m_breadcrumbs = nullptr;
    std::unique_ptr<PageStoresOwner> m_owner;
    std::unique_ptr<ChartWarmup> m_chartWarmup;
    Destination m_selection = Destination::of(navigation::AuthenticatedSection::Dashboard);
    bool m_isSidebarCollapsed = false;
    qreal m_windowWidth = 1280;
    int m_statusRevision = 0;
    std::optional<QString> m_firstName;
    std::optional<QString> m_lastName;
    std::optional<QString> m_email;
    std::optional<QString> m_profileName;
    std::optional<QString> m_userImageUrl;
    std::unique_ptr<AccountSettings> m_accountSettings;
    bool m_isSigningOut = false;
    QString m_toastMessage;
    QMetaObject::Connection m_boardConnection;
    QPointer<WriteAccess> m_writeAccess;
};

} // namespace fenlark::shell
