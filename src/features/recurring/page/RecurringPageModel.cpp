/*
 * Runs the recurring page: it takes the store's series, the day, the services' categories and the
 * user's choices, and derives from them what the sections show. Nearly every input ends in
 * rebuild(), which works out the state, the filter in force and the main area in that order, feeds
 * the sections and emits one changed(). The sections' signals come back here as category picks and
 * panel openings. The open panel is a copied series with a mode, and the rows and the calendar
 * mark its series by id.
 */
#include "features/recurring/page/RecurringPageModel.h"

#include "backend/records/QtText.h"
#include "features/recurring/calendar/page/RecurringCalendarModel.h"
#include "features/recurring/dialogs/page/RecurringConfirmations.h"
#include "features/recurring/dialogs/page/RecurringToasts.h"
#include "features/recurring/page/RecurringPageServices.h"
#include "features/recurring/page/RecurringSectionFeed.h"
#include "features/recurring/rules/RecurringPageTexts.h"
#include "features/recurring/store/RecurringStore.h"
#include "platform/core/DayClock.h"
#include "shell/SettingsToaster.h"
#include "ui/page/PageTone.h"

#include <QCoreApplication>
#include <QSettings>
#include <QVariantMap>

namespace fenlark::recurring {

using listmodel::field;
using records::qstr;

namespace {

// Gives the pill labels the translation context RecurringPage, under which their translations are
// looked up.
struct PageModelTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringPage)
};

listmodel::KeyedList<RecurringPillRow>::Roles pillRoles()
{
    using P = RecurringPillRow;
    return {{"filter", field<&P::filter>},
            {"label", field<&P::label>},
            {"count", field<&P::count>},
            {"tone", field<&P::tone>},
            {"isSelected", field<&P::isSelected>},
            {"name", field<&P::name>}};
}

// The confirmations report through the page's toaster.
class PageToasts : public RecurringToasts
{
public:
    explicit PageToasts(shell::SettingsToaster *toaster)
        : m_toaster(toaster)
    {
    }

    void showToast(const QString &title, const QString &description, bool destructive) override
    {
        m_toaster->show(title, std::optional<QString>(description), destructive);
    }

private:
    // Not owned: the toaster is a child of the page model, so it goes only after the page's own
    // members, the holder of this adapter among them.
    shell::SettingsToaster *m_toaster;
};

} // namespace

// Some members are built from others: m_toasts needs m_toaster, and m_calendar needs m_store. They
// are initialised in the order the class declares them, so that order must keep the needed ones
// first.
RecurringPageModel::RecurringPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_store(dependencies.store)
    , m_settings(dependencies.settings)
    , m_dayClock(dependencies.dayClock)
    , m_toaster(new shell::SettingsToaster(std::move(dependencies.timers), this))
    , m_toasts(std::make_unique<PageToasts>(m_toaster))
    , m_recoversOnReconnect(dependencies.recoversOnReconnect)
    , m_hero(this)
    , m_treemap(this)
    , m_list(this)
    , m_endedRows(this)
    , m_calendar(new RecurringCalendarModel({m_store ? m_store->calendar() : nullptr, std::move(dependencies.now)}, this))
    , m_pills(pillRoles(), [](const RecurringPillRow &p) -> listmodel::ListKey {
        // The key comes from the filter alone, so the stale pill stays the same row when its count
        // or selection changes.
        return p.filter == int(RecurringFilter::All) ? "all" : p.filter == int(RecurringFilter::Stale) ? "stale" : "calendar";
    }, this)
{
    // Without settings from the caller the page opens its own and owns them; m_settings is the
    // pointer used from here on in both cases.
    if (!m_settings) {
        m_ownSettings = std::make_unique<QSettings>();
        m_settings = m_ownSettings.get();
    }
    m_storedView = m_settings->value(QLatin1String(viewSettingKey)).toString();
    if (!m_dayClock)
        m_dayClock = new platform::DayClock({}, this);
    // The figures are worked out against today's key, so a new day needs a full rebuild even when
    // no series changed.
    connect(m_dayClock, &platform::DayClock::todayChanged, this, &RecurringPageModel::rebuild);
    if (m_store) {
        connect(m_store, &RecurringSeriesList::seriesChanged, this, &RecurringPageModel::seriesChanged);
        connect(m_store, &RecurringSeriesList::loadErrorMessageChanged, this, &RecurringPageModel::rebuild);
        // A member who may no longer write loses the link panel with the rows' writes.
        connect(m_store, &RecurringStore::canEditChanged, this, [this] {
            if (!canEdit() && panelMode() == PanelMode::Link)
                closePanel();
            rebuild();
        });
        // Made only when there is a store, which is why askToStop() and pickCategory() test the
        // pointer first.
        m_confirmations = new RecurringConfirmations({m_store, m_toasts.get()}, this);
        // A stopped series' panel closes; a panel on another series stays.
        connect(m_confirmations, &RecurringConfirmations::seriesStopped, this, [this](const QString &seriesId) {
            if (panelSeriesId() == seriesId)
                closePanel();
        });
    }
    // The rows' category pickers, wherever the row is.
    connect(&m_treemap, &treemap::RecurringTreemapSectionModel::categoryPicked, this, &RecurringPageModel::pickCategory);
    connect(&m_list, &treemap::RecurringListSectionModel::categoryPicked, this, &RecurringPageModel::pickCategory);
    connect(&m_endedRows, &treemap::RecurringSeriesRowsModel::categoryPicked, this, &RecurringPageModel::pickCategory);
    connect(m_calendar, &RecurringCalendarModel::seriesSelected, this, &RecurringPageModel::selectCalendarSeries);
    // Set before any notice can come: a page made while connected starts with true, so its first
    // servicesChanged() does not count as a reconnect.
    m_wasConnected = m_services && m_services->isConnected();
    rebuild();
}

RecurringPageModel::~RecurringPageModel() = default;

// Retries what failed when the connection returns. With connected going false, true, true, only
// the second notice retries. The list is reloaded only if it holds an error, while the calendar is
// asked in either case.
void RecurringPageModel::servicesChanged()
{
    const bool connected = m_services && m_services->isConnected();
    // Only a change to connected counts, never the state the page found.
    if (connected && !m_wasConnected && m_recoversOnReconnect && m_store) {
        if (m_store->loadErrorMessage())
            m_store->reload();
        m_store->calendar()->retryFailedMonths();
    }
    // Kept up to date even when nothing was retried, or the next notice would be compared with an
    // old state.
    m_wasConnected = connected;
    consumeCalendarRequest();
    rebuild();
}

// Showing the page starts the store, takes up a waiting calendar request and rebuilds. Hiding it
// only records the fact, and the store is not stopped here.
void RecurringPageModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (!shown)
        return;
    if (m_store)
        m_store->start();
    consumeCalendarRequest();
    rebuild();
}

// A request that comes while the page is hidden stays with the services until setShown(true) calls
// this again. It is cleared when taken, so one request switches the filter once. The filter is set
// without a rebuild, so callers must rebuild afterwards, as both do.
void RecurringPageModel::consumeCalendarRequest()
{
    if (!m_shown || !m_services || !m_services->isCalendarRequested())
        return;
    m_services->clearCalendarRequest();
    m_filter = RecurringFilter::Calendar;
}

void RecurringPageModel::seriesChanged()
{
    // The panel closes when its series left a list; a list that went keeps it.
    const bool hasList = m_store && m_store->series();
    // Closed by hand rather than through closePanel(), which would rebuild once more before the
    // rebuild below.
    if (m_panel && hasList && !findSeries(m_panel->series.id.str())) {
        m_panel.reset();
        Q_EMIT panelChanged();
    }
    rebuild();
}

// Derives everything again from the inputs. Each step reads the results of those before it, so the
// order matters: the day before the base, the base before the filter, and the filter before the
// visible series and the main area.
void RecurringPageModel::rebuild()
{
    static const std::vector<records::BudgetCategory> noCategories;
    const auto &categories = m_services ? m_services->categories() : noCategories;
    const auto *series = m_store && m_store->series() ? &*m_store->series() : nullptr;

    // A list in hand wins over an error, so a reload that fails while the series are still there
    // leaves the page Loaded. Failed needs an error and no list.
    m_state = series ? State::Loaded : m_store && m_store->loadErrorMessage() ? State::Failed : State::Loading;
    m_todayKey = m_dayClock->todayKey();
    m_base = series ? figures::base(*series, m_todayKey) : figures::Base{};
    // The user's choice stays in m_filter and is not overwritten; the pills and the main area go
    // by the effective one.
    m_effectiveFilter = figures::effectiveFilter(m_filter, m_base);
    m_visible = figures::visibleSeries(m_base, m_effectiveFilter);

    m_hero.setView(hero::heroView(m_base.outflow, m_base.inflow, m_base.segments, int(m_base.active.size()),
                                  int(m_base.staleIds.size())));

    std::vector<RecurringPillRow> pills;
    pills.push_back({int(RecurringFilter::All), PageModelTr::tr("All"), -1, int(ui::PageTone::Muted),
                     m_effectiveFilter == RecurringFilter::All, QStringLiteral("recurring-pill-all")});
    // The stale pill exists only while something is stale: with 3 stale ids there are three pills
    // and this one carries the count 3, with none there are two.
    if (!m_base.staleIds.empty())
        pills.push_back({int(RecurringFilter::Stale), PageModelTr::tr("Stale"), int(m_base.staleIds.size()), int(ui::PageTone::Warning),
                         m_effectiveFilter == RecurringFilter::Stale, QStringLiteral("recurring-pill-stale")});
    pills.push_back({int(RecurringFilter::Calendar), PageModelTr::tr("Calendar"), -1, int(ui::PageTone::Muted),
                     m_effectiveFilter == RecurringFilter::Calendar, QStringLiteral("recurring-calendar-toggle")});
    m_pills.setRows(std::move(pills));

    // The calendar is tested first, so it shows even when the page would otherwise be empty.
    if (m_effectiveFilter == RecurringFilter::Calendar)
        m_mainArea = MainArea::Calendar;
    else if (figures::isEmptyPage(m_base))
        m_mainArea = MainArea::Empty;
    else
        m_mainArea = viewChoice() == ViewChoice::ListChoice ? MainArea::List : MainArea::Treemap;

    // Must come after the main area is settled, since that decides which section gets new input.
    rebuildSections(categories);
    // The page's own values are few and cheap to read again: one announcement for all.
    Q_EMIT changed();
}

void RecurringPageModel::rebuildSections(const std::vector<records::BudgetCategory> &categories)
{
    static const std::vector<records::BudgetCategoryGroup> noGroups;
    const std::string panelId = panelSeriesId().toStdString();
    treemap::SeriesRowContext context;
    context.todayKey = m_todayKey;
    context.pickable = figures::pickableCategories(categories);
    context.categoryGroups = m_services ? m_services->categoryGroups() : noGroups;
    context.canEdit = canEdit();
    m_treemap.setRowContext(context);
    m_list.setRowContext(context);
    // The last use of the context, so it is moved here; the two sections before it need it whole.
    m_endedRows.setContext(std::move(context));

    // Only the main area on screen is made again: with hundreds of series the three together
    // hold the window's thread too long, and showing another area runs this again.
    if (m_mainArea == MainArea::Treemap)
        m_treemap.setInput(feed::treemapInput(m_base, m_visible, m_scope, m_selectedTileId, categories, panelId));
    if (m_mainArea == MainArea::List)
        m_list.setGroups(figures::listGroups(m_visible), [&](const records::RecurringSeriesItem &series) {
            return feed::rowInput(series, categories, m_base.staleIds, panelId);
        });
    // Filled whatever the main area is, as the ended rows are not one of the three areas.
    m_endedRows.setInputs(feed::endedRows(m_base, categories, panelId));

    if (m_mainArea == MainArea::Calendar) {
        m_calendar->setSeries(m_base.all);
        m_calendar->setLooks(figures::calendarLooks(m_base.active, categories));
        m_calendar->setToday(m_todayKey);
        // With no panel open the id is an empty string, which must become "no selection" rather
        // than a selected id of "".
        m_calendar->setSelectedId(panelId.empty() ? std::nullopt : std::optional<std::string>(panelId));
    }
}

QString RecurringPageModel::loadErrorMessage() const
{
    return m_store ? m_store->loadErrorMessageText() : QString();
}

QString RecurringPageModel::detectionsTitle() const
{
    return texts::detectionsTitle(m_base.detectedCount);
}

bool RecurringPageModel::showsViewToggle() const
{
    // The toggle would have no effect on the calendar or on an empty page, because rebuild() reads
    // the view choice only after ruling out both.
    return m_state == State::Loaded && m_effectiveFilter != RecurringFilter::Calendar && !figures::isEmptyPage(m_base);
}

RecurringPageModel::ViewChoice RecurringPageModel::viewChoice() const
{
    // Anything but "list" reads as the treemap, including the empty string of a setting that was
    // never written.
    return m_storedView == QLatin1String("list") ? ViewChoice::ListChoice : ViewChoice::TreemapChoice;
}

void RecurringPageModel::setViewChoice(ViewChoice choice)
{
    // QML can hand any number over.
    if (choice != ViewChoice::ListChoice && choice != ViewChoice::TreemapChoice)
        return;
    const QString stored = choice == ViewChoice::ListChoice ? QStringLiteral("list") : QStringLiteral("treemap");
    // Compares the stored text, not the choice it stands for. If nothing was stored yet, choosing
    // the treemap still writes "treemap", although viewChoice() gave the same answer before.
    if (stored == m_storedView)
        return;
    m_storedView = stored;
    m_settings->setValue(QLatin1String(viewSettingKey), stored);
    rebuild();
}

QString RecurringPageModel::emptyText() const
{
    return texts::emptyText(!m_base.ended.empty());
}

bool RecurringPageModel::showsEnded() const
{
    // Ended series are offered under the All filter only; the stale and calendar filters leave
    // them out.
    return m_state == State::Loaded && m_effectiveFilter == RecurringFilter::All && !m_base.ended.empty();
}

QString RecurringPageModel::endedTitle() const
{
    return hero::endedHeaderTitle(endedCount());
}

QString RecurringPageModel::panelSeriesId() const
{
    return m_panel ? qstr(m_panel->series.id) : QString();
}

QString RecurringPageModel::panelKey() const
{
    if (!m_panel)
        return {};
    // The mode is part of the key, so going from linking to editing the same series gives a new
    // key: for the id "s1", "link-s1" becomes "edit-s1".
    return (m_panel->mode == PanelMode::Link ? QStringLiteral("link-") : QStringLiteral("edit-")) + qstr(m_panel->series.id);
}

QVariant RecurringPageModel::panelItem() const
{
    if (!m_panel)
        return {};
    return QVariantMap{{QStringLiteral("id"), panelKey()},
                       {QStringLiteral("mode"), int(m_panel->mode)},
                       {QStringLiteral("seriesId"), panelSeriesId()}};
}

void RecurringPageModel::setWindowWidth(qreal width)
{
    // Every step counts: the width follows the side panel's animation, and a last step of under
    // a point can be the one that crosses the list's two-column width.
    if (width == m_windowWidth)
        return;
    m_windowWidth = width;
    m_list.setWindowWidth(width);
    Q_EMIT windowWidthChanged();
}

std::vector<records::RecurringSeriesItem> RecurringPageModel::linkCandidates() const
{
    // Empty unless a link panel is open and the list is loaded. The panel's copy of the series
    // serves as the source.
    if (!m_panel || m_panel->mode != PanelMode::Link || !m_store || !m_store->series())
        return {};
    return figures::linkCandidates(*m_store->series(), m_panel->series);
}

// The result points into the store's list and is null when the id or the list is missing. Use it
// before the list can change, and copy what must last, as openPanel() does.
const records::RecurringSeriesItem *RecurringPageModel::findSeries(const std::string &id) const
{
    if (!m_store || !m_store->series())
        return nullptr;
    for (const auto &s : *m_store->series())
        if (s.id == id)
            return &s;
    return nullptr;
}

void RecurringPageModel::retry()
{
    if (m_store)
        m_store->reload();
}

void RecurringPageModel::setFilter(RecurringFilter filter)
{
    // Compares with the filter asked for, not with the one in force.
    if (filter == m_filter)
        return;
    m_filter = filter;
    rebuild();
}

void RecurringPageModel::activatePill(int filter)
{
    // The number comes from the view, so it is cast to a filter only after matching a known one;
    // other numbers do nothing.
    switch (filter) {
    case int(RecurringFilter::All):
    case int(RecurringFilter::Stale):
        setFilter(RecurringFilter(filter));
        break;
    case int(RecurringFilter::Calendar):
        // Back to all, not to the filter chosen before.
        setFilter(m_effectiveFilter == RecurringFilter::Calendar ? RecurringFilter::All : RecurringFilter::Calendar);
        break;
    default:
        break;
    }
}

void RecurringPageModel::openInbox()
{
    if (m_services)
        m_services->openInbox();
}

void RecurringPageModel::setScope(const QString &scope)
{
    m_scope = scope.toStdString();
    // A new scope starts with no tile selected. Setting the same scope again also drops the
    // selection.
    m_selectedTileId.reset();
    rebuild();
}

void RecurringPageModel::selectTile(const QString &seriesId)
{
    m_selectedTileId = seriesId.toStdString();
    rebuild();
}

void RecurringPageModel::toggleEnded()
{
    // rebuild() does not read this flag, so announcing the change is enough.
    m_showEnded = !m_showEnded;
    Q_EMIT changed();
}

// Opens the panel on a copy of the series as it is now. An id that is not in the list gives an
// empty route, which closes a panel that was open. Callers that must not close it check the id
// first.
void RecurringPageModel::openPanel(PanelMode mode, const QString &seriesId)
{
    const records::RecurringSeriesItem *series = findSeries(seriesId.toStdString());
    std::optional<PanelRoute> route;
    if (series)
        route = PanelRoute{mode, *series};
    // The same route again is not announced, and neither is an unknown id when no panel is open.
    if (route == m_panel)
        return;
    m_panel = std::move(route);
    Q_EMIT panelChanged();
    // The rows and the calendar mark the panel's series.
    rebuild();
}

void RecurringPageModel::openEditPanel(const QString &seriesId)
{
    // Checked here so that an unknown id leaves the open panel alone instead of closing it.
    if (findSeries(seriesId.toStdString()))
        openPanel(PanelMode::Edit, seriesId);
}

bool RecurringPageModel::canEdit() const
{
    return m_store && m_store->canEdit();
}

void RecurringPageModel::openLinkPanel(const QString &seriesId)
{
    // Linking writes, so it also needs the right to edit; the edit panel opens without it.
    if (canEdit() && findSeries(seriesId.toStdString()))
        openPanel(PanelMode::Link, seriesId);
}

void RecurringPageModel::selectCalendarSeries(const QString &seriesId)
{
    // Passed on unchecked: an id that is not in the list closes the panel.
    openPanel(PanelMode::Edit, seriesId);
}

void RecurringPageModel::closePanel()
{
    if (!m_panel)
        return;
    // Cleared before the signal and the rebuild, so that both already find an empty panel id and
    // the rows lose their mark.
    m_panel.reset();
    Q_EMIT panelChanged();
    rebuild();
}

void RecurringPageModel::askToStop(const QString &seriesId)
{
    const records::RecurringSeriesItem *series = findSeries(seriesId.toStdString());
    // The name is read from the list at this moment, as the caller passes only the id.
    if (series && m_confirmations && canEdit())
        m_confirmations->askToStop(seriesId, qstr(series->displayName));
}

void RecurringPageModel::pickCategory(const QString &seriesId, const QString &categoryId)
{
    const records::RecurringSeriesItem *series = findSeries(seriesId.toStdString());
    if (!series || !m_confirmations || !m_services || !canEdit())
        return;
    // Looks up the category's name for the confirmation. An id that matches no category ends the
    // loop with nothing asked or changed.
    for (const records::BudgetCategory &category : m_services->categories())
        if (qstr(category.id) == categoryId) {
            m_confirmations->pickCategory(seriesId, qstr(series->displayName), categoryId, qstr(category.name));
            return;
        }
}

} // namespace fenlark::recurring
