/*
 * Ties the signed-in window together: it holds the selected page and turns navigation, menu
 * commands, links and quick-add actions into a new selection or a slide-over. Requests from the
 * navigator and the command centre wait there as pending values; the slots connected in wire pick
 * them up and pass them to select or perform. Optional services come in through Dependencies, and
 * the shell makes its own or does without where one is absent. The selection and the sidebar state
 * are saved when they change and read back in the constructor before wire runs.
 */
#include "shell/MacAuthenticatedShell.h"

#include "app/navigation/RailStatusBoard.h"
#include "app/navigation/SectionNavigator.h"
#include "backend/facade/FenlarkBackend.h"
#include "platform/realtime/QtTimerSource.h"
#include "shell/IntelligenceLinkOpener.h"
#include "shell/MacEscapeStack.h"
#include "shell/MacGlobalSidePanel.h"
#include "shell/MacNavItem.h"
#include "shell/MacPageStoresOwner.h"
#include "shell/MacSidePanelActivity.h"
#include "shell/MacSidebarText.h"
#include "shell/SessionPageStores.h"
#include "shell/SlideOverPresenter.h"

#include <QSettings>

#include <algorithm>

namespace fenlark::shell {

using navigation::AuthenticatedSection;
using Kind = MacCommandCenter::Request::Kind;

namespace {

// Both strings name values kept between runs; after renaming one, the saved value is no longer
// found and the default applies.
const QString kSelectionKey = QStringLiteral("mac.selection");
const QString kSidebarCollapsedKey = QStringLiteral("sidebar-collapsed");

// Views get the tone as a plain number, so reordering the enum changes what they receive.
int toneIndex(navigation::RailStatus::Tone tone)
{
    return static_cast<int>(tone);
}

} // namespace

MacAuthenticatedShell::MacAuthenticatedShell(QObject *parent)
    : MacAuthenticatedShell(Dependencies{}, parent)
{
}

MacAuthenticatedShell::MacAuthenticatedShell(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
    // The page stores' owner and the link opener get a bare pointer to this source, so m_timers
    // has to live as long as they do.
    m_timers = m_deps.timers ? m_deps.timers : std::make_shared<realtime::QtTimerSource>();
    m_navigator = new navigation::SectionNavigator(this);
    // An object made here is a child of the shell and goes with it; one handed in is not
    // reparented here.
    m_commandCenter = m_deps.commandCenter ? m_deps.commandCenter : new MacCommandCenter(this);
    m_slideOver = m_deps.slideOver ? m_deps.slideOver : new SlideOverPresenter(this);
    m_panels = new MacSidePanelActivity(this);
    m_escapeStack = new MacEscapeStack(this);
    m_toasts = m_deps.toasts ? m_deps.toasts : new MacToastActivity(this);
    // Takes the presenter and the panel activity by reference, so both must exist by now.
    m_globalPanel = new MacGlobalSidePanel(*m_slideOver, *m_panels, this);
    m_headerActions = new MacHeaderActionsKey(this);
    m_breadcrumbs = m_deps.breadcrumbs ? m_deps.breadcrumbs : &m_ownBreadcrumbs;

    // Without a backend the stores still get a connection state, from m_noConnection, and without
    // a catalog they get the empty one.
    MacPageStoresOwner::Services services{
        m_deps.catalog ? m_deps.catalog : &m_emptyCatalog,
        m_deps.backend,
        m_deps.backend ? m_deps.backend->connectionStates() : m_noConnection.publisher(),
        m_timers.get(),
    };
    m_owner = std::make_unique<MacPageStoresOwner>(std::move(services), m_deps.organizationId);
    m_chartWarmup = std::make_unique<MacChartWarmup>(m_timers);

    makeAccountSettings();
    // Set directly, because setSidebarCollapsed would write the value just read back to the
    // settings.
    if (m_deps.settings)
        m_isSidebarCollapsed = m_deps.settings->value(kSidebarCollapsedKey, false).toBool();
    // Restoring before wire sets the starting page without a crumb, a signal or a write to the
    // settings.
    restoreSelection();
    wire();

    if (m_deps.intelligence) {
        IntelligenceLinkOpener::Dependencies opener;
        opener.navigator = m_navigator;
        opener.intelligence = m_deps.intelligence;
        opener.slideOver = m_slideOver;
        opener.timers = m_timers.get();
        // The notification centre is the dropdown that can be open while a link comes in.
        opener.closeNotifications = [this] { Q_EMIT closeDropdownsRequested(); };
        opener.route = [this](const QString &path) { m_navigator->open(path); };
        m_linkOpener = std::make_unique<IntelligenceLinkOpener>(std::move(opener));
        m_linkOpener->start();
    }
}

MacAuthenticatedShell::~MacAuthenticatedShell()
{
    // Goes first, while the navigator, the presenter and the timers it points to are all still
    // there.
    m_linkOpener.reset();
    // The shared record outlives this window: its toast goes with it.
    if (m_toasts)
        m_toasts->setShowing(m_toastToken, false);
    // Connections to this object end only in the QObject destructor, after the members are gone,
    // so a late board signal would otherwise still run the lambda.
    disconnect(m_boardConnection);
    // The panel gives the shared presenter back its own routes before the presenter may go.
    delete m_globalPanel;
    m_globalPanel = nullptr;
}

void MacAuthenticatedShell::wire()
{
    connect(m_navigator, &navigation::SectionNavigator::pendingSectionChanged, this,
            &MacAuthenticatedShell::pendingSectionChanged);
    connect(m_navigator, &navigation::SectionNavigator::pendingSettingsDestinationChanged, this,
            &MacAuthenticatedShell::pendingSettingsChanged);
    connect(m_navigator, &navigation::SectionNavigator::isShowingRulesChanged, this,
            &MacAuthenticatedShell::headerTitleChanged);
    // A request left in the slot before the shell came is not performed: only changes are.
    connect(m_commandCenter, &MacCommandCenter::requestChanged, this, &MacAuthenticatedShell::commandRequested);
    // Panels count as sidebar state because isPanelCrowded depends on them.
    connect(m_panels, &MacSidePanelActivity::anyPanelOpenChanged, this, &MacAuthenticatedShell::sidebarChanged);
    connect(m_globalPanel, &MacGlobalSidePanel::endEditingRequested, this,
            &MacAuthenticatedShell::endEditingRequested);

    // Moves the subscription to the current board. The board can change with the stores, so the
    // old connection is cut first, and with no board none is made.
    const auto watchBoard = [this] {
        disconnect(m_boardConnection);
        if (navigation::RailStatusBoard *board = statusBoard())
            m_boardConnection = connect(board, &navigation::RailStatusBoard::statusesChanged, this, [this] {
                ++m_statusRevision;
                Q_EMIT statusRevisionChanged();
            });
    };
    watchBoard();
    connect(m_owner.get(), &MacPageStoresOwner::storesChanged, this, [this, watchBoard] {
        watchBoard();
        // Raised even if the new board has not reported anything, so that rows drop what they read
        // from the old one.
        ++m_statusRevision;
        Q_EMIT statusRevisionChanged();
        Q_EMIT storesChanged();
    });
}

SessionPageStores *MacAuthenticatedShell::stores() const
{
    return m_owner->stores();
}

navigation::RailStatusBoard *MacAuthenticatedShell::statusBoard() const
{
    return m_owner->statusBoard();
}

void MacAuthenticatedShell::restoreSelection()
{
    if (!m_deps.settings)
        return;
    // Nothing saved means the dashboard; text that names no destination leaves m_selection at its
    // initial value.
    const QString stored = m_deps.settings->value(kSelectionKey, QStringLiteral("dashboard")).toString();
    if (const auto destination = MacDestination::fromStoredText(stored))
        m_selection = *destination;
}

// The one way to change the page after construction. Member, rules state, crumb and settings are
// all updated before selectionChanged, so its listeners find them in agreement.
void MacAuthenticatedShell::select(const MacDestination &destination)
{
    // Choosing the current page again has no effect at all, not even closing dropdowns; callers
    // that need that raise the signal themselves.
    if (m_selection == destination)
        return;
    m_selection = destination;
    Q_EMIT endEditingRequested();
    Q_EMIT closeDropdownsRequested();
    // Rules are a view within Review, so leaving that section ends it and coming back opens the
    // inbox.
    if (!destination.is(AuthenticatedSection::Review))
        m_navigator->setShowingRules(false);
    m_breadcrumbs->record(destination.title());
    if (m_deps.settings)
        m_deps.settings->setValue(kSelectionKey, destination.storedText());
    Q_EMIT selectionChanged();
    // The title follows the selection as well as the rules state, whose own signal is connected in
    // wire.
    Q_EMIT headerTitleChanged();
}

void MacAuthenticatedShell::selectText(const QString &text)
{
    // Text that names no destination is ignored and the page stays.
    if (const auto destination = MacDestination::fromStoredText(text))
        select(*destination);
}

QString MacAuthenticatedShell::headerTitle() const
{
    if (m_selection.isSettings())
        return tr("Settings");
    // Relies on a destination having a section whenever it is not the settings; without the test
    // above this would read an empty value.
    const AuthenticatedSection section = *m_selection.section;
    // Review has two titles, one for each of its views, so its name cannot come from the
    // navigation item.
    if (section == AuthenticatedSection::Review)
        return m_navigator->isShowingRules() ? tr("Rules") : tr("Inbox");
    if (section == AuthenticatedSection::Savings)
        return tr("Savings");
    return MacNavItem::forSection(section).name;
}

bool MacAuthenticatedShell::showsBackToInbox() const
{
    return m_selection.is(AuthenticatedSection::Review) && m_navigator->isShowingRules();
}

QString MacAuthenticatedShell::assistantPageSlug() const
{
    if (m_selection.isSettings())
        return {};
    // This slug is spelled out with its hyphen; the other sections use their raw value, and the
    // settings have none.
    if (m_selection.is(AuthenticatedSection::CashFlow))
        return QStringLiteral("cash-flow");
    return navigation::rawValue(*m_selection.section);
}

void MacAuthenticatedShell::setSidebarCollapsed(bool collapsed)
{
    if (m_isSidebarCollapsed == collapsed)
        return;
    m_isSidebarCollapsed = collapsed;
    if (m_deps.settings)
        m_deps.settings->setValue(kSidebarCollapsedKey, collapsed);
    Q_EMIT sidebarChanged();
}

// True below a window width of 1210 while a panel is open: 1209 leaves 419, which is under 420,
// and 1210 leaves exactly 420, which is not.
bool MacAuthenticatedShell::isPanelCrowded() const
{
    // With a panel open the sidebar gives way before the page does.
    return m_panels->isAnyPanelOpen() && m_windowWidth - 240 - 550 < 420;
}

void MacAuthenticatedShell::setWindowWidth(qreal width)
{
    // The comparison is relative, so a difference from rounding alone raises no signal.
    if (qFuzzyCompare(m_windowWidth, width))
        return;
    m_windowWidth = width;
    // The width is an input of isPanelCrowded, so bindings on the sidebar have to run again.
    Q_EMIT sidebarChanged();
}

void MacAuthenticatedShell::pendingSectionChanged()
{
    const auto section = m_navigator->pendingSection();
    // Clearing the value at the end may raise the same signal; that second run stops here.
    if (!section)
        return;
    // Raised here too, since select returns early when the section is already showing.
    Q_EMIT closeDropdownsRequested();
    select(MacDestination::of(*section));
    // Emptied after use, so that asking for the same section later counts as a change again.
    m_navigator->setPendingSection(std::nullopt);
}

void MacAuthenticatedShell::pendingSettingsChanged()
{
    // The settings page consumes the destination itself.
    if (!m_navigator->pendingSettingsDestination())
        return;
    Q_EMIT closeDropdownsRequested();
    select(MacDestination::settings());
}

void MacAuthenticatedShell::commandRequested()
{
    const auto request = m_commandCenter->request();
    if (!request)
        return;
    // Emptied before the work starts, so a request placed while this one is performed is not wiped
    // out. If clearing calls this slot again, it finds nothing and returns.
    m_commandCenter->clear();
    perform(*request);
}

void MacAuthenticatedShell::perform(const MacCommandCenter::Request &request)
{
    switch (request.kind) {
    case Kind::Show:
        // A Show request without a section does nothing.
        if (request.section)
            select(MacDestination::of(*request.section));
        break;
    case Kind::ShowSettings:
        select(MacDestination::settings());
        break;
    case Kind::NewTransaction:
        quickAdd(MacGlobalQuickAdd::Action::Transaction);
        break;
    case Kind::NewAccount:
        quickAdd(MacGlobalQuickAdd::Action::Account);
        break;
    case Kind::NewCategory:
        quickAdd(MacGlobalQuickAdd::Action::Category);
        break;
    case Kind::NewSavingsGoal:
        quickAdd(MacGlobalQuickAdd::Action::SavingsGoal);
        break;
    case Kind::Refresh:
        // Only the login and the month: the page, the selection and open panels stay.
        if (m_deps.refreshAuthentication)
            m_deps.refreshAuthentication();
        else if (m_deps.backend)
            m_deps.backend->refreshAuthentication();
        // Chosen separately from the login refresh above: one hook can be set while the other call
        // still goes to the backend.
        if (m_deps.refreshCurrentMonth)
            m_deps.refreshCurrentMonth();
        else if (m_deps.backend)
            m_deps.backend->refreshCurrentMonth();
        break;
    case Kind::ToggleSidebar:
        // Goes through the setter, so a toggle from the menu is saved like any other.
        setSidebarCollapsed(!m_isSidebarCollapsed);
        break;
    }
}

// Each action opens its form in the shared slide-over and leaves the selected page as it is.
void MacAuthenticatedShell::quickAdd(MacGlobalQuickAdd::Action action)
{
    using Action = MacGlobalQuickAdd::Action;
    using RouteKind = SlideOverRoute::Kind;
    switch (action) {
    case Action::Transaction:
        m_slideOver->present(SlideOverRoute::fixed(RouteKind::AddTransaction));
        break;
    case Action::Account:
        m_slideOver->present(SlideOverRoute::fixed(RouteKind::AddAccount));
        break;
    case Action::Category:
        m_slideOver->present(SlideOverRoute::fixed(RouteKind::AddCategory));
        break;
    case Action::SavingsGoal:
        // The store is fetched at the moment of the call, because the set of stores can be
        // replaced during the shell's life.
        m_slideOver->present(
            SlideOverRoute::withStore(RouteKind::SavingsGoalForm, stores()->store(PageStoreKey::Savings), std::nullopt));
        break;
    case Action::Debt: {
        // Started before it is handed over, so the form does not depend on the debt page having
        // been opened.
        stores()->startStore(PageStoreKey::Debt);
        // A list built for this form alone: every account but those of type "Asset", as they are
        // now. Without a backend it is empty.
        std::vector<records::BudgetAccount> accounts;
        if (m_deps.backend)
            for (const auto &account : m_deps.backend->accounts())
                if (account.type != "Asset")
                    accounts.push_back(account);
        m_slideOver->present(SlideOverRoute::addDebt(stores()->store(PageStoreKey::Debt), std::move(accounts)));
        break;
    }
    }
}

void MacAuthenticatedShell::quickAddNamed(const QString &action)
{
    if (const auto a = MacGlobalQuickAdd::actionFromRawValue(action))
        quickAdd(*a);
}

void MacAuthenticatedShell::backToInbox()
{
    m_navigator->setShowingRules(false);
}

void MacAuthenticatedShell::followLink(const QString &path)
{
    // Raised before opening, because a link to the page already showing never gets past the first
    // test in select.
    Q_EMIT closeDropdownsRequested();
    m_navigator->open(path);
}

QVariantMap MacAuthenticatedShell::rowInfo(const QString &section, const QString &name, bool collapsed,
                                           int revision) const
{
    // The value is not needed for the result. A binding that passes the status revision depends on
    // it, and so asks again when the board changes.
    Q_UNUSED(revision)
    std::optional<navigation::RailStatus> status;
    // An unknown section or a missing board leaves status empty. The map then still has all its
    // keys, with blank text and tone 0, so views should look at hasStatus first.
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

// Replaces all four values under one signal, so a name that is absent now clears the one held
// before. Equal values raise the signal too.
void MacAuthenticatedShell::setAccountUser(std::optional<QString> firstName, std::optional<QString> lastName,
                                           std::optional<QString> email, std::optional<QString> imageUrl)
{
    m_firstName = std::move(firstName);
    m_lastName = std::move(lastName);
    m_email = std::move(email);
    m_userImageUrl = std::move(imageUrl);
    Q_EMIT accountChanged();
}

void MacAuthenticatedShell::makeAccountSettings()
{
    const PageStoreCatalog &catalog = m_deps.catalog ? *m_deps.catalog : m_emptyCatalog;
    const PageStoreDescriptor *descriptor = catalog.find(PageStoreKey::Settings);
    // A catalog without a settings page leaves m_accountSettings null, which the methods below
    // allow for.
    if (!descriptor || !descriptor->create)
        return;
    std::unique_ptr<QObject> made = descriptor->create(nullptr);
    // The catalog makes a plain QObject, so its type is checked here. Until the cast succeeds made
    // still owns it and deletes it on the early return.
    auto *settings = qobject_cast<MacAccountSettings *>(made.get());
    if (!settings)
        return;
    // Ownership passes from one smart pointer to the other; keeping both would delete the object
    // twice.
    made.release();
    m_accountSettings.reset(settings);
    connect(settings, &MacAccountSettings::profileChanged, this, [this] {
        // Name and pictures change together; one notification covers both.
        m_profileName = m_accountSettings->profileName();
        Q_EMIT accountChanged();
    });
}

// The constructor only makes the settings object; it is started with the backend by this call. The
// descriptor is looked up again because it is not kept.
void MacAuthenticatedShell::bindAccountSettings()
{
    const PageStoreCatalog &catalog = m_deps.catalog ? *m_deps.catalog : m_emptyCatalog;
    const PageStoreDescriptor *descriptor = catalog.find(PageStoreKey::Settings);
    if (m_accountSettings && descriptor && descriptor->start)
        descriptor->start(*m_accountSettings, m_deps.backend);
}

void MacAuthenticatedShell::sendThemePreference(bool dark)
{
    if (m_accountSettings)
        m_accountSettings->sendThemePreference(dark);
}

QUrl MacAuthenticatedShell::accountImageUrl() const
{
    // Without account settings both stay empty, and the user's own image is the only candidate. If
    // no URL results, the answer is an empty QUrl.
    std::optional<QString> picture, image;
    if (m_accountSettings) {
        picture = m_accountSettings->profilePictureUrl();
        image = m_accountSettings->profileImageUrl();
    }
    return sidebar::accountAvatarUrl(picture, image, m_userImageUrl).value_or(QUrl());
}

void MacAuthenticatedShell::setProfileName(std::optional<QString> name)
{
    m_profileName = std::move(name);
    Q_EMIT accountChanged();
}

QString MacAuthenticatedShell::accountName() const
{
    // The name is put together on each call, which is why every setter of one of its parts raises
    // accountChanged.
    return sidebar::accountDisplayName(m_firstName, m_lastName, m_profileName);
}

QString MacAuthenticatedShell::accountInitials() const
{
    return sidebar::accountInitials(accountName());
}

// Runs as a chain of callbacks: unregister push, then sign out, then finish. Each hook may answer
// later, and m_isSigningOut stays true until finish runs, so a second request meanwhile is
// ignored.
void MacAuthenticatedShell::signOut()
{
    if (m_isSigningOut)
        return;
    m_isSigningOut = true;
    Q_EMIT isSigningOutChanged();
    // The shell may be gone when a hook answers, so the callbacks test this pointer before they
    // touch a member.
    QPointer<MacAuthenticatedShell> self(this);
    const SignOutHooks hooks = m_deps.signOut;
    // An empty error means success. Either way the flag is cleared, so a failed attempt can be
    // repeated.
    const auto finish = [self](std::optional<QString> error) {
        if (!self)
            return;
        if (error) {
            // The person is still signed in: their device keeps getting notifications.
            if (self->m_deps.signOut.restorePush)
                self->m_deps.signOut.restorePush();
            self->showToast(tr("Couldn't sign out. Check your connection and try again."));
        }
        self->m_isSigningOut = false;
        Q_EMIT self->isSigningOutChanged();
    };
    const auto signOutNow = [self, hooks, finish] {
        if (!self)
            return;
        // With no hook to call, signing out counts as done at once.
        if (hooks.signOut)
            hooks.signOut(finish);
        else
            finish(std::nullopt);
    };
    // The hook has to call signOutNow even if unregistering fails; otherwise the chain stops here
    // and the flag stays set.
    if (hooks.unregisterPush)
        hooks.unregisterPush(signOutNow);
    else
        signOutNow();
}

// Four fifths of the window, capped: 600 gives 480, and from 800 up the answer is 640. A height of
// zero or less, as before the window has a size, gives the cap.
qreal MacAuthenticatedShell::notificationCenterHeight(qreal windowHeight)
{
    constexpr qreal kMaximum = 640;
    if (windowHeight <= 0)
        return kMaximum;
    return std::min(windowHeight * 0.8, kMaximum);
}

void MacAuthenticatedShell::showToast(const QString &message)
{
    m_toastMessage = message;
    // The record learns only whether this shell's token is showing a toast, not its text. An empty
    // message therefore counts as hiding it.
    if (m_toasts)
        m_toasts->setShowing(m_toastToken, !m_toastMessage.isEmpty());
    Q_EMIT toastMessageChanged();
}

void MacAuthenticatedShell::dismissToast()
{
    // Dismissing twice raises no second signal.
    if (m_toastMessage.isEmpty())
        return;
    m_toastMessage.clear();
    if (m_toasts)
        m_toasts->setShowing(m_toastToken, false);
    Q_EMIT toastMessageChanged();
}

// Builds plain maps that QML can read. Each item's section is the stored text of its destination,
// the same form that selectText takes back.
QVariantList MacAuthenticatedShell::sidebarGroups() const
{
    QVariantList groups;
    for (const MacNavItem::Group &group : MacNavItem::groups()) {
        QVariantList items;
        for (const MacNavItem &item : group.items)
            items.append(QVariantMap{{QStringLiteral("section"), item.destination.storedText()},
                                     {QStringLiteral("name"), item.name},
                                     {QStringLiteral("icon"), item.icon}});
        groups.append(QVariantMap{{QStringLiteral("heading"), group.heading}, {QStringLiteral("items"), items}});
    }
    return groups;
}

// The action in each map is the raw value that quickAddNamed turns back into an action.
QVariantList MacAuthenticatedShell::quickAddItems() const
{
    QVariantList out;
    for (const MacGlobalQuickAdd::Item &item : MacGlobalQuickAdd::items())
        out.append(QVariantMap{{QStringLiteral("action"), item.rawValue},
                               {QStringLiteral("title"), item.title},
                               {QStringLiteral("icon"), item.icon},
                               {QStringLiteral("accessibilityLabel"), item.accessibilityLabel}});
    return out;
}

} // namespace fenlark::shell
