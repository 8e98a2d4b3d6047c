#include "shell/AuthenticatedShell.h"

#include "navigation/RailStatusBoard.h"
#include "navigation/SectionNavigator.h"
#include "backend/facade/BackendSession.h"
#include "platform/realtime/QtTimerSource.h"
#include "shell/EscapeStack.h"
#include "shell/GlobalSidePanel.h"
#include "shell/GlobalQuickAdd.h"
#include "shell/NavItem.h"
#include "shell/PageStoresOwner.h"
#include "shell/SidePanelActivity.h"
#include "shell/SidebarText.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QSettings>

#include <algorithm>

namespace fenlark::shell {

using navigation::AuthenticatedSection;
using Kind = CommandCenter::Request::Kind;

namespace {

const QString kSelectionKey = QStringLiteral("mac.selection");
const QString kSidebarCollapsedKey = QStringLiteral("sidebar-collapsed");

int toneIndex(navigation::RailStatus::Tone tone)
{
    return static_cast<int>(tone);
}

} // namespace

AuthenticatedShell::AuthenticatedShell(QObject *parent)
    : AuthenticatedShell(Dependencies{}, parent)
{
}

AuthenticatedShell::AuthenticatedShell(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
    m_timers = m_deps.timers ? m_deps.timers : std::make_shared<realtime::QtTimerSource>();
    m_features = m_deps.features ? m_deps.features : &m_noFeatures;
    m_navigator = new navigation::SectionNavigator(this);
    m_commandCenter = m_deps.commandCenter ? m_deps.commandCenter : new CommandCenter(this);
    m_slideOver = m_deps.slideOver ? m_deps.slideOver : new SlideOverPresenter(this);
    m_panels = new SidePanelActivity(this);
    m_escapeStack = new EscapeStack(this);
    m_toasts = m_deps.toasts ? m_deps.toasts : new ToastActivity(this);
    m_subScreen = new PageSubScreen(this);
    m_institutionLogos = new InstitutionLogoCatalog(m_deps.backend, this);
    std::vector<RouteKindId> ownSlots;
    for (RouteKindId kind : m_features->routeKinds().all())
        if (kind->ownSlot)
            ownSlots.push_back(kind);
    m_globalPanel = new GlobalSidePanel(*m_slideOver, *m_panels, std::move(ownSlots), this);
    m_headerActions = new HeaderActionsKey(this);
    m_breadcrumbs = m_deps.breadcrumbs ? m_deps.breadcrumbs : &m_ownBreadcrumbs;

    PageStoresOwner::Services services{
        &m_features->catalog(),
        m_deps.backend,
        m_deps.backend ? m_deps.backend->connectionStates() : m_noConnection.publisher(),
        m_timers.get(),
        &m_features->statusRules(),
    };
    m_owner = std::make_unique<PageStoresOwner>(std::move(services), m_deps.organizationId);
    m_chartWarmup = std::make_unique<ChartWarmup>(m_timers);

    makeAccountSettings();
    if (m_deps.settings)
        m_isSidebarCollapsed = m_deps.settings->value(kSidebarCollapsedKey, false).toBool();
    restoreSelection();
    wire();

    m_features->attach(*this);
}

AuthenticatedShell::~AuthenticatedShell()
{
    while (!m_kept.empty())
        m_kept.pop_back();
    // The shared record outlives this window: its toast goes with it.
    if (m_toasts)
        m_toasts->setShowing(m_toastToken, false);
    disconnect(m_boardConnection);
    // The panel gives the shared presenter back its own routes before the presenter may go.
    delete m_globalPanel;
    m_globalPanel = nullptr;
}

void AuthenticatedShell::wire()
{
    connect(m_navigator, &navigation::SectionNavigator::pendingSectionChanged, this,
            &AuthenticatedShell::pendingSectionChanged);
    connect(m_navigator, &navigation::SectionNavigator::pendingLinkChanged, this,
            &AuthenticatedShell::pendingLinkChanged);
    connect(m_subScreen, &PageSubScreen::changed, this, &AuthenticatedShell::headerTitleChanged);
    // A request left in the slot before the shell came is not performed: only changes are.
    connect(m_commandCenter, &CommandCenter::requestChanged, this, &AuthenticatedShell::commandRequested);
    connect(m_panels, &SidePanelActivity::anyPanelOpenChanged, this, &AuthenticatedShell::sidebarChanged);
    connect(m_globalPanel, &GlobalSidePanel::endEditingRequested, this,
            &AuthenticatedShell::endEditingRequested);
    // Features register before any window is made.
    m_writeAccess = m_features->provided().get<WriteAccess>();
    if (m_writeAccess)
        connect(m_writeAccess, &WriteAccess::isReadOnlyChanged, this, &AuthenticatedShell::isReadOnlyChanged);

    const auto watchBoard = [this] {
        disconnect(m_boardConnection);
        if (navigation::RailStatusBoard *board = statusBoard())
            m_boardConnection = connect(board, &navigation::RailStatusBoard::statusesChanged, this, [this] {
                ++m_statusRevision;
                Q_EMIT statusRevisionChanged();
            });
    };
    watchBoard();
    connect(m_owner.get(), &PageStoresOwner::storesChanged, this, [this, watchBoard] {
        watchBoard();
        ++m_statusRevision;
        Q_EMIT statusRevisionChanged();
        Q_EMIT storesChanged();
    });
}

SessionPageStores *AuthenticatedShell::stores() const
{
    return m_owner->stores();
}

navigation::RailStatusBoard *AuthenticatedShell::statusBoard() const
{
    return m_owner->statusBoard();
}

namespace {

std::optional<Destination> storedSelection(const QSettings &settings)
{
    return Destination::fromStoredText(settings.value(kSelectionKey, QStringLiteral("dashboard")).toString());
}

} // namespace

QUrl AuthenticatedShell::openingPageView(const QSettings &settings, const FeatureRegistry &features)
{
    return features.page(storedSelection(settings).value_or(Destination::of(navigation::AuthenticatedSection::Dashboard)).storedText());
}

void AuthenticatedShell::restoreSelection()
{
    if (!m_deps.settings)
        return;
    if (const auto destination = storedSelection(*m_deps.settings))
        m_selection = *destination;
}

void AuthenticatedShell::select(const Destination &destination)
{
    if (m_selection == destination)
        return;
    m_selection = destination;
    Q_EMIT endEditingRequested();
    Q_EMIT closeDropdownsRequested();
    m_subScreen->close();
    m_breadcrumbs->record(destination.title());
    if (m_deps.settings)
        m_deps.settings->setValue(kSelectionKey, destination.storedText());
    Q_EMIT selectionChanged();
    Q_EMIT headerTitleChanged();
}

void AuthenticatedShell::selectText(const QString &text)
{
    if (const auto destination = Destination::fromStoredText(text))
        select(*destination);
}

QString AuthenticatedShell::headerTitle() const
{
    if (m_subScreen->isOpen())
        return m_subScreen->title();
    if (m_selection.isSettings())
        return tr("Settings");
    return navigation::headerTitle(*m_selection.section);
}

QString AuthenticatedShell::assistantPageSlug() const
{
    if (m_selection.isSettings())
        return {};
    return navigation::pageSlug(*m_selection.section);
}

void AuthenticatedShell::setSidebarCollapsed(bool collapsed)
{
    if (m_isSidebarCollapsed == collapsed)
        return;
    m_isSidebarCollapsed = collapsed;
    if (m_deps.settings)
        m_deps.settings->setValue(kSidebarCollapsedKey, collapsed);
    Q_EMIT sidebarChanged();
}

bool AuthenticatedShell::isPanelCrowded() const
{
    // With a panel open the sidebar gives way before the page does.
    return m_panels->isAnyPanelOpen() && m_windowWidth - 240 - 550 < 420;
}

void AuthenticatedShell::setWindowWidth(qreal width)
{
    if (qFuzzyCompare(m_windowWidth, width))
        return;
    m_windowWidth = width;
    Q_EMIT sidebarChanged();
}

void AuthenticatedShell::pendingSectionChanged()
{
    const auto section = m_navigator->pendingSection();
    if (!section)
        return;
    Q_EMIT closeDropdownsRequested();
    select(Destination::of(*section));
    m_navigator->setPendingSection(std::nullopt);
}

void AuthenticatedShell::pendingLinkChanged()
{
    // A link to a section comes with its pending section; one to another destination is shown
    // here, and its page consumes the link itself.
    const auto &link = m_navigator->pendingLink();
    if (!link || navigation::authenticatedSectionFromRawValue(link->destination))
        return;
    const auto destination = Destination::fromStoredText(link->destination);
    if (!destination)
        return;
    Q_EMIT closeDropdownsRequested();
    select(*destination);
}

void AuthenticatedShell::commandRequested()
{
    const auto request = m_commandCenter->request();
    if (!request)
        return;
    m_commandCenter->clear();
    perform(*request);
}

void AuthenticatedShell::perform(const CommandCenter::Request &request)
{
    switch (request.kind) {
    case Kind::Show:
        if (request.section)
            select(Destination::of(*request.section));
        break;
    case Kind::ShowSettings:
        select(Destination::settings());
        break;
    case Kind::Feature:
        for (const auto &commands : {m_features->appMenuCommands(), m_features->menuCommands()}) {
            for (const FeatureRegistry::MenuCommand &command : commands) {
                if (command.name == request.command && command.perform) {
                    if (!command.isEnabled || command.isEnabled())
                        command.perform(*this);
                    return;
                }
            }
        }
        break;
    case Kind::Refresh:
        // Only the login and the month: the page, the selection and open panels stay.
        if (m_deps.refreshAuthentication)
            m_deps.refreshAuthentication();
        else if (m_deps.backend)
            m_deps.backend->refreshAuthentication();
        if (m_deps.refreshCurrentMonth)
            m_deps.refreshCurrentMonth();
        else if (m_deps.backend)
            m_deps.backend->refreshCurrentMonth();
        break;
    case Kind::ToggleSidebar:
        setSidebarCollapsed(!m_isSidebarCollapsed);
        break;
    }
}

void AuthenticatedShell::quickAddNamed(const QString &action)
{
    for (const FeatureRegistry::QuickAddEntry &entry : m_features->quickAdds())
        if (entry.rawValue == action && entry.perform)
            entry.perform(*this);
}

bool AuthenticatedShell::presentRouteNamed(const QString &name)
{
    const SlideOverRoute route = SlideOverRoute::fixed(m_features->routeKinds().named(name));
    if (!route.opensWithoutRecord())
        return false;
    m_slideOver->present(route);
    return true;
}

QString AuthenticatedShell::pageUrl(const QString &destination) const
{
    return m_features->page(destination).toString();
}

void AuthenticatedShell::startPage(const QString &destination) const
{
    if (SessionPageStores *pageStores = stores())
        m_features->startPage(destination, *pageStores);
}

QVariantMap AuthenticatedShell::pageServices(const QString &destination) const
{
    return m_features->pageServices(destination);
}

QVariantMap AuthenticatedShell::panelServices(const QString &kindName) const
{
    const RouteKindId kind = m_features->routeKinds().named(kindName);
    return kind.isValid() ? m_features->provided().properties(kind->panelServices) : QVariantMap();
}

QVariantMap AuthenticatedShell::overlayServices(int index) const
{
    return m_features->overlayServices(index);
}

void AuthenticatedShell::followLink(const QString &path)
{
    Q_EMIT closeDropdownsRequested();
    m_navigator->open(path);
}

QVariantMap AuthenticatedShell::rowInfo(const QString &section, const QString &name, bool collapsed,
                                           int revision) const
{
    Q_UNUSED(revision)
    std::optional<navigation::RailStatus> status;
    if (const auto s = navigation::authenticatedSectionFromRawValue(section); s && statusBoard())
        status = statusBoard()->status(*s);
    return {
        {QStringLiteral("hasStatus"), status.has_value()},
        {QStringLiteral("text"), status ? status->text : QString()},
        {QStringLiteral("tone"), status ? toneIndex(status->tone) : 0},
        {QStringLiteral("label"), status ? status->label.value_or(QString()) : QString()},
        {QStringLiteral("flag"), status ? status->flag : false},
        {QStringLiteral("help"), sidebar::rowHelp(name, status, collapsed)},
        {QStringLiteral("accessibilityLabel"), sidebar::rowAccessibilityLabel(name, status)},
        {QStringLiteral("showsDot"), sidebar::showsCollapsedDot(status, collapsed)},
    };
}

void AuthenticatedShell::setAccountUser(std::optional<QString> firstName, std::optional<QString> lastName,
                                           std::optional<QString> email, std::optional<QString> imageUrl)
{
    m_firstName = std::move(firstName);
    m_lastName = std::move(lastName);
    m_email = std::move(email);
    m_userImageUrl = std::move(imageUrl);
    Q_EMIT accountChanged();
}

void AuthenticatedShell::makeAccountSettings()
{
    const PageStoreDescriptor *descriptor = m_features->catalog().find(m_features->accountStore());
    if (!descriptor || !descriptor->create)
        return;
    std::unique_ptr<QObject> made = descriptor->create(nullptr);
    auto *settings = qobject_cast<AccountSettings *>(made.get());
    if (!settings)
        return;
    made.release();
    m_accountSettings.reset(settings);
    connect(settings, &AccountSettings::profileChanged, this, [this] {
        // Name and pictures change together; one notification covers both.
        m_profileName = m_accountSettings->profileName();
        Q_EMIT accountChanged();
    });
}

void AuthenticatedShell::bindAccountSettings()
{
    const PageStoreDescriptor *descriptor = m_features->catalog().find(m_features->accountStore());
    if (m_accountSettings && descriptor && descriptor->start)
        descriptor->start(*m_accountSettings, m_deps.backend);
}

void AuthenticatedShell::sendThemePreference(bool dark)
{
    if (m_accountSettings)
        m_accountSettings->sendThemePreference(dark);
}

QUrl AuthenticatedShell::accountImageUrl() const
{
    std::optional<QString> picture, image;
    if (m_accountSettings) {
        picture = m_accountSettings->profilePictureUrl();
        image = m_accountSettings->profileImageUrl();
    }
    return sidebar::accountAvatarUrl(picture, image, m_userImageUrl).value_or(QUrl());
}

void AuthenticatedShell::setProfileName(std::optional<QString> name)
{
    m_profileName = std::move(name);
    Q_EMIT accountChanged();
}

QString AuthenticatedShell::accountName() const
{
    return sidebar::accountDisplayName(m_firstName, m_lastName, m_profileName);
}

QString AuthenticatedShell::accountInitials() const
{
    return sidebar::accountInitials(accountName());
}

void AuthenticatedShell::signOut()
{
    if (m_isSigningOut)
        return;
    m_isSigningOut = true;
    Q_EMIT isSigningOutChanged();
    QPointer<AuthenticatedShell> self(this);
    SignOutHooks hooks = m_deps.signOut;
    if (!hooks.beforeSignOut)
        hooks.beforeSignOut = [features = m_features](std::function<void()> done) {
            features->runSignOutSteps(std::move(done));
        };
    if (!hooks.undoBeforeSignOut)
        hooks.undoBeforeSignOut = [features = m_features] { features->undoSignOutSteps(); };
    const auto finish = [self, undo = hooks.undoBeforeSignOut](std::optional<QString> error) {
        if (!self)
            return;
        if (error) {
            // The person is still signed in: what ended for the sign-out comes back.
            undo();
            self->showToast(tr("Couldn't sign out. Check your connection and try again."));
        }
        self->m_isSigningOut = false;
        Q_EMIT self->isSigningOutChanged();
    };
    const auto signOutNow = [self, hooks, finish] {
        if (!self)
            return;
        if (hooks.signOut)
            hooks.signOut(finish);
        else
            finish(std::nullopt);
    };
    hooks.beforeSignOut(signOutNow);
}

qreal AuthenticatedShell::notificationCenterHeight(qreal windowHeight)
{
    constexpr qreal kMaximum = 640;
    if (windowHeight <= 0)
        return kMaximum;
    return std::min(windowHeight * 0.8, kMaximum);
}

void AuthenticatedShell::showToast(const QString &message)
{
    m_toastMessage = message;
    if (m_toasts)
        m_toasts->setShowing(m_toastToken, !m_toastMessage.isEmpty());
    Q_EMIT toastMessageChanged();
}

bool AuthenticatedShell::isReadOnly() const
{
    return m_writeAccess && m_writeAccess->isReadOnly();
}

QString AuthenticatedShell::readOnlyNotice() const
{
    return tr("Your role is view only. A household editor can make changes.");
}

void AuthenticatedShell::dismissToast()
{
    if (m_toastMessage.isEmpty())
        return;
    m_toastMessage.clear();
    if (m_toasts)
        m_toasts->setShowing(m_toastToken, false);
    Q_EMIT toastMessageChanged();
}

QVariantList AuthenticatedShell::sidebarGroups() const
{
    QVariantList groups;
    for (const NavItem::Group &group : NavItem::groups()) {
        QVariantList items;
        for (const NavItem &item : group.items)
            items.append(QVariantMap{{QStringLiteral("section"), item.destination.storedText()},
                                     {QStringLiteral("name"), item.name},
                                     {QStringLiteral("icon"), item.icon}});
        groups.append(QVariantMap{{QStringLiteral("heading"), group.heading}, {QStringLiteral("items"), items}});
    }
    return groups;
}

QVariantList AuthenticatedShell::quickAddItems() const
{
    QList<GlobalQuickAdd::Item> items;
    for (const FeatureRegistry::QuickAddEntry &entry : m_features->quickAdds())
        items.append(GlobalQuickAdd::item(entry.rawValue, entry.title, entry.icon, entry.order));
    std::stable_sort(items.begin(), items.end(), [](const auto &a, const auto &b) { return a.order < b.order; });
    QVariantList out;
    for (const GlobalQuickAdd::Item &item : items)
        out.append(QVariantMap{{QStringLiteral("action"), item.rawValue},
                               {QStringLiteral("title"), item.title},
                               {QStringLiteral("icon"), item.icon},
                               {QStringLiteral("accessibilityLabel"), item.accessibilityLabel}});
    return out;
}

QVariantMap AuthenticatedShell::panelUrls() const
{
    QVariantMap out;
    for (RouteKindId kind : m_features->routeKinds().all())
        if (!kind->panel.isEmpty())
            out.insert(kind->name, kind->panel.toString());
    return out;
}

QVariantList AuthenticatedShell::overlayUrls() const
{
    QVariantList out;
    for (const QUrl &url : m_features->overlays())
        out.append(url.toString());
    return out;
}

} // namespace fenlark::shell
