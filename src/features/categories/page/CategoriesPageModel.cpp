/*
 * Turns the services' categories and the store's budget lines into the hero, filter pills, two
 * sections, hidden list and texts of the page. Store signals and changes to the search, filter,
 * window width or open sections run rebuild(), which derives all of these afresh and ends with one
 * changed(). A link to a category waits until the page is shown and categories exist, then sets
 * the view up before its panel opens. Edits and deletions go to the services, and a deletion is
 * first held as a pending copy until it is confirmed.
 */
#include "features/categories/page/CategoriesPageModel.h"

#include "backend/calls/LocalizedNameCollator.h"
#include "backend/records/QtText.h"
#include "features/categories/page/CategoriesPageServices.h"
#include "features/categories/store/CategoriesStore.h"
#include "platform/core/Clock.h"
#include "platform/realtime/QtTimerSource.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>

#include <algorithm>

namespace fenlark::categories {

using records::qstr;

namespace {

// Gives the strings here the translation context "CategoriesPage". Translations are looked up by
// that name, so changing it would lose them.
struct PageTr
{
    Q_DECLARE_TR_FUNCTIONS(CategoriesPage)
};

// How long after a link opened a category its row is brought into view: the panel has moved in.
constexpr std::chrono::milliseconds kScrollDelay{450};

// The rows carry filter and tone as plain ints, so whoever reads these roles depends on the
// numeric values of those enums.
listmodel::KeyedList<FilterPillRow>::Roles pillRoles()
{
    using listmodel::field;
    return {{"filter", field<&FilterPillRow::filter>},
            {"label", field<&FilterPillRow::label>},
            {"count", field<&FilterPillRow::count>},
            {"tone", field<&FilterPillRow::tone>},
            {"isSelected", field<&FilterPillRow::isSelected>}};
}

listmodel::KeyedList<HiddenCategoryRow>::Roles hiddenRoles()
{
    using listmodel::field;
    return {{"categoryId", field<&HiddenCategoryRow::id>},
            {"name", field<&HiddenCategoryRow::name>},
            {"icon", field<&HiddenCategoryRow::icon>},
            {"dotColor", field<&HiddenCategoryRow::dotColor>},
            {"showsDivider", field<&HiddenCategoryRow::showsDivider>}};
}

// The result is an invalid QColor when the category has no colour or its text does not parse, so a
// reader has to test for that.
QColor dotColor(const records::BudgetCategory &category)
{
    const auto colour = category.color ? ui::kit::colorFromHex(qstr(*category.color), ui::kit::HexDigits::ThreeOrSix) : std::nullopt;
    return colour.value_or(QColor());
}

} // namespace

CategoriesPageModel::CategoriesPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_store(dependencies.store)
    , m_timers(dependencies.timers)
    , m_now(dependencies.now ? std::move(dependencies.now) : Clock([] { return platform::systemClock()->timePoint(); }))
    , m_collator(std::make_unique<backend::LocalizedNameCollator>())
    , m_hero(this)
    , m_pills(pillRoles(), [](const FilterPillRow &r) -> listmodel::ListKey { return r.id; }, this)
    , m_income(PageTr::tr("Income"), false, this)
    , m_expenses(PageTr::tr("Expenses"), true, this)
    , m_hidden(hiddenRoles(), [](const HiddenCategoryRow &r) -> listmodel::ListKey { return r.id; }, this)
{
    // This has to come before any link is handled, because consumePendingLink() uses m_timers
    // without a check.
    m_timers = realtime::lentOrQtTimers(m_timers, m_ownTimers);
    if (m_store) {
        connect(m_store, &CategoriesStore::budgetsChanged, this, &CategoriesPageModel::rebuild);
        connect(m_store, &CategoriesStore::hiddenCategoriesChanged, this, &CategoriesPageModel::rebuild);
        connect(m_store, &CategoriesStore::flagsChanged, this, &CategoriesPageModel::rebuild);
    }
    // Coming back to the app may be in a new month: the store moves to it.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // A page that is not shown skips this; setShown() starts the store when it appears.
            if (state == Qt::ApplicationActive && m_shown && m_store)
                m_store->start();
        });
    // The section models only ask for a toggle. Which sections are open is kept in m_expanded, so
    // it outlasts each rebuild.
    connect(&m_income, &CategorySectionModel::toggleRequested, this, [this] { toggleSection(QStringLiteral("income")); });
    connect(&m_expenses, &CategorySectionModel::toggleRequested, this, [this] { toggleSection(QStringLiteral("expense")); });
    rebuild();
}

CategoriesPageModel::~CategoriesPageModel() = default;

// A link may have been waiting for the categories to arrive, so it is tried again on each change
// of the services.
void CategoriesPageModel::servicesChanged()
{
    rebuild();
    consumePendingLink();
}

// Only a real change to shown starts the store and looks for a link; repeated calls with the same
// value do nothing.
void CategoriesPageModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (!shown)
        return;
    if (m_store)
        m_store->start();
    consumePendingLink();
}

// The early returns leave the link with the services, so a later setShown() or servicesChanged()
// can still take it up.
void CategoriesPageModel::consumePendingLink()
{
    if (!m_shown || !m_services)
        return;
    const auto link = m_services->pendingLink();
    if (!link || m_services->categories().empty())
        return;
    // The link is cleared before it is acted on, so that a call back into this method while the
    // panel opens does not handle it twice.
    m_services->clearPendingLink();
    // A filter text that is not recognised leaves the current filter as it was.
    if (link->filter)
        if (const auto filter = categoryListFilterFromText(*link->filter))
            m_filter = *filter;
    const records::BudgetCategory *category = link->categoryId ? findCategory(*link->categoryId, false) : nullptr;
    if (category) {
        // An old search or a filter could keep the category's row out of the list, so both are
        // reset. This also overrides a filter that came with the same link.
        m_searchText.clear();
        m_filter = CategoryListFilter::All;
        m_expanded.insert(category->isIncome() ? QStringLiteral("income") : QStringLiteral("expense"));
        Q_EMIT searchTextChanged();
    }
    // Runs for a link without a known category too, since its filter may have changed. For a
    // category it puts the rows in place before the scroll is requested.
    rebuild();
    if (!category)
        return;
    // A copy keeps the id readable below even if opening the panel replaces the list that
    // `category` points into.
    const records::BudgetCategory opened = *category;
    m_services->openCategory(opened);
    // A category with id "c1" gives "c1-joint", so the scroll aims at the joint row and not at a
    // personal one.
    const QString rowId = qstr(opened.id) + QStringLiteral("-joint");
    QPointer<CategoriesPageModel> self(this);
    m_scroll = m_timers->start(kScrollDelay, [self, rowId] {
        if (self)
            Q_EMIT self->scrollRequested(rowId);
    });
}

void CategoriesPageModel::rebuild()
{
    // Without services the references below still need something to bind to that outlives this
    // call's expressions; these shared empties provide it.
    static const std::vector<records::BudgetCategory> noCategories;
    static const std::vector<records::BudgetCategoryGroup> noGroups;
    static const std::map<std::string, records::CategoryRecurringLoad> noLoads;
    static const std::map<std::string, records::CategoryAnnualBill> noBills;
    const auto &categories = m_services ? m_services->categories() : noCategories;
    const bool offline = m_services && m_services->isOffline();

    const bool isLoaded = m_store && m_store->isLoaded();
    const bool waitExpired = m_store && m_store->waitExpired();
    const bool settled = m_store && m_store->emptyIsSettled();
    // An empty list counts as true here, so no categories and only system categories lead to the
    // same state.
    const bool onlySystem = std::all_of(categories.begin(), categories.end(),
                                        [](const records::BudgetCategory &c) { return c.isSystem.value_or(false); });
    // An empty list stays in Loading until the store calls it settled, a filled one until the
    // month is loaded; being offline or having waited too long ends Loading in either case. A
    // settled empty list then gives Empty when connected and Waiting when not, while one
    // non-system category is enough for Sections.
    State state = State::Sections;
    if (!offline && !waitExpired && (categories.empty() ? !settled : !isLoaded))
        state = State::Loading;
    else if (onlySystem)
        state = m_services && m_services->isConnected() ? State::Empty : State::Waiting;

    const QString query = m_searchText.trimmed().toLower();
    const BudgetLines lines = m_store ? m_store->budgetLines() : BudgetLines{};
    const CategorySources sources{m_services ? m_services->categoryGroups() : noGroups, categories, lines,
                                  m_services ? m_services->recurringLoad() : noLoads, m_services ? m_services->annualBills() : noBills};
    std::vector<CategoryGroup> expenseGroups = makeCategoryGroups("Expense", sources, query, *m_collator);
    const std::vector<CategoryGroup> incomeGroups = makeCategoryGroups("Income", sources, query, *m_collator);
    // Lines are counted before the filter removes any, so the no-results text depends on the
    // search alone.
    std::size_t expenseLineCount = 0;
    for (const auto &group : expenseGroups)
        expenseLineCount += group.lines.size();
    std::size_t incomeLineCount = 0;
    for (const auto &group : incomeGroups)
        incomeLineCount += group.lines.size();

    // Only expense lines are counted, after the search and before the filter. The three tests are
    // independent, so a line that meets two of them adds to both counts.
    int over = 0, near = 0, noBudget = 0;
    for (const auto &group : expenseGroups)
        for (const auto &line : group.lines) {
            over += line.isOver() ? 1 : 0;
            near += line.isNear() ? 1 : 0;
            noBudget += line.hasNoBudget() ? 1 : 0;
        }
    // The hero counts what the search leaves, before the filter.
    HeroInputs heroInputs = HeroInputs::fromGroups(expenseGroups, lines.hasPersonalBudgets, 0);
    // Spending in system expense categories is added whatever the search says. With 40 spent in
    // the joint scope and 10 in the personal one, `uncategorized` grows by 50.
    for (const records::BudgetCategory &c : categories)
        if (c.isSystem.value_or(false) && c.type == "Expense")
            for (const BudgetLineMap *scope : {&lines.joint, &lines.personal})
                if (const auto line = scope->find(c.id.str()); line != scope->end())
                    heroInputs.uncategorized += line->second.spent;
    // Indexed by the value of CategoryListFilter, so the order here must follow the enum. The 0
    // for All makes the next line resolve it to All.
    const int countOf[] = {0, over, near, noBudget};
    // A filter that no line meets acts as All, so the page does not go blank when the last
    // matching line changes. m_filter keeps the choice, which takes effect again once a line
    // matches.
    m_effectiveFilter = countOf[int(m_filter)] == 0 ? CategoryListFilter::All : m_filter;
    if (m_effectiveFilter != CategoryListFilter::All) {
        // Lines go first and then the groups left empty, so no group header stands without rows.
        // Income groups are not filtered.
        for (auto &group : expenseGroups)
            group.lines.erase(std::remove_if(group.lines.begin(), group.lines.end(),
                                             [this](const CategoryLine &line) { return !line.matches(m_effectiveFilter); }),
                              group.lines.end());
        expenseGroups.erase(std::remove_if(expenseGroups.begin(), expenseGroups.end(),
                                           [](const CategoryGroup &group) { return group.lines.empty(); }),
                            expenseGroups.end());
    }

    const auto now = m_now();
    // The date is taken in the system's local time zone, so the elapsed part of the month turns
    // over at local midnight.
    const QDate today =
        QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count()).date();
    HeroInputs hero = heroInputs;
    hero.monthFraction = monthElapsedFraction(today);
    m_hero.set(heroView(hero));

    std::vector<FilterPillRow> pills;
    // With all three counts at zero there are no pills at all, not even All. Otherwise All comes
    // first, with -1 in place of a count, followed by the filters that have at least one line.
    if (over + near + noBudget >= 1) {
        pills.push_back({int(CategoryListFilter::All), PageTr::tr("All"), -1, int(ui::PageTone::Muted), m_filter == CategoryListFilter::All, "all"});
        if (over >= 1)
            pills.push_back({int(CategoryListFilter::Over), PageTr::tr("Over"), over, int(ui::PageTone::Negative),
                             m_filter == CategoryListFilter::Over, "over"});
        if (near >= 1)
            pills.push_back({int(CategoryListFilter::Near), PageTr::tr("Near"), near, int(ui::PageTone::Warning),
                             m_filter == CategoryListFilter::Near, "near"});
        if (noBudget >= 1)
            pills.push_back({int(CategoryListFilter::NoBudget), PageTr::tr("No budget"), noBudget, int(ui::PageTone::Muted),
                             m_filter == CategoryListFilter::NoBudget, "noBudget"});
    }
    m_pills.setRows(std::move(pills));

    const std::optional<QString> shown = m_services ? m_services->shownCategoryId() : std::nullopt;
    CategorySectionModel::Layout layout;
    // Wide columns need both a window of at least 1280 and no open panel, since a panel takes room
    // from the page.
    layout.wideColumns = m_windowWidth >= 1280 && !(m_services && m_services->isAnyPanelOpen());
    layout.selectedCategoryId = shown.value_or(QString());
    layout.isExpanded = m_expanded.contains(QStringLiteral("income"));
    m_income.setGroups(incomeGroups, layout);
    // The same layout object is reused, so income must be set before these two lines change it. An
    // active filter holds the expense section open and stops toggling, so the matches cannot be
    // folded away; m_expanded is untouched and applies again when the filter ends.
    layout.isExpanded = m_expanded.contains(QStringLiteral("expense")) || m_effectiveFilter != CategoryListFilter::All;
    layout.canToggle = m_effectiveFilter == CategoryListFilter::All;
    m_expenses.setGroups(expenseGroups, layout);

    const QString noResults = expenseLineCount > 0 || incomeLineCount > 0 ? QString()
                            : query.isEmpty()                              ? PageTr::tr("No categories found.")
                                                                           : PageTr::tr("No categories match your search.");

    // These pointers lead into the store's own list and are used only within this call. The search
    // looks at the name alone here.
    std::vector<const records::BudgetCategory *> hidden;
    static const std::vector<records::BudgetCategory> noHidden;
    for (const auto &category : m_store ? m_store->hiddenCategories() : noHidden)
        if (query.isEmpty() || qstr(category.name).toLower().contains(query))
            hidden.push_back(&category);
    // Each sort key is made once per category instead of at every comparison.
    std::vector<std::pair<std::string, const records::BudgetCategory *>> keyed;
    for (const auto *category : hidden)
        keyed.emplace_back(m_collator->sortKey(category->name), category);
    // Categories with equal keys keep the order the store gave them, so rows do not swap places
    // between rebuilds.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<HiddenCategoryRow> hiddenRows;
    // The last row gets no divider: of three rows, the first two have one.
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        const auto &c = *keyed[i].second;
        hiddenRows.push_back({c.id.str(), qstr(c.name), c.icon ? qstr(*c.icon) : QString(), dotColor(c), i + 1 < keyed.size()});
    }
    m_hidden.setRows(std::move(hiddenRows));

    // The text getters read these fields, so they are set before changed() makes the page read
    // them again.
    m_state = state;
    m_noResultsText = noResults;
    m_hiddenCount = int(keyed.size());
    // The page's own values are few and cheap to read again: one announcement for all.
    Q_EMIT changed();
}

// The text is empty in Loading and Sections. Waiting covers both being offline and not being
// connected yet, and the wording tells them apart.
QString CategoriesPageModel::stateMessage() const
{
    switch (m_state) {
    case State::Empty:
        return PageTr::tr("Add a category to start organizing your income and expenses.");
    case State::Waiting:
        return m_services && m_services->isOffline() ? PageTr::tr("You're offline. Categories will appear once you reconnect.")
                                                     : PageTr::tr("Categories will appear once Fenlark connects.");
    case State::Loading:
    case State::Sections:
        break;
    }
    return {};
}

// False without services as well, so a page that is not wired up offers no edits.
bool CategoriesPageModel::canEdit() const
{
    return m_services && !m_services->isReadOnly();
}

QString CategoriesPageModel::updatingText() const
{
    return m_services && m_services->isBootstrapping() ? PageTr::tr("Updating categories\u2026") : QString();
}

QString CategoriesPageModel::rolloverNote() const
{
    return m_store && m_store->rolloverFailed() ? PageTr::tr("Rollover amounts couldn't load, so budgets show without carry-over.") : QString();
}

// m_hiddenCount is taken after the search: with five hidden categories of which two match, the
// header says two. The number passed to tr() also picks the plural form.
QString CategoriesPageModel::hiddenHeaderText() const
{
    return PageTr::tr("%n hidden category(s)", nullptr, m_hiddenCount);
}

QString CategoriesPageModel::hiddenAccessibleName() const
{
    return m_isShowingHidden ? PageTr::tr("%n hidden category(s), expanded", nullptr, m_hiddenCount)
                             : PageTr::tr("%n hidden category(s), collapsed", nullptr, m_hiddenCount);
}

void CategoriesPageModel::setSearchText(const QString &text)
{
    // The raw text is compared, so a trailing space still counts as a change, although rebuild()
    // trims it from the query.
    if (text == m_searchText)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
    rebuild();
}

void CategoriesPageModel::setWindowWidth(qreal width)
{
    // Changes of up to half a unit are ignored, measured from the last accepted width, so small
    // steps add up: from 1000, 1000.4 is dropped and 1000.6 is taken.
    if (std::abs(width - m_windowWidth) <= 0.5)
        return;
    m_windowWidth = width;
    Q_EMIT widthsChanged();
    rebuild();
}

// Only the search field depends on this width, so no rebuild is needed, unlike for the window's
// width.
void CategoriesPageModel::setPageWidth(qreal width)
{
    if (std::abs(width - m_pageWidth) <= 0.5)
        return;
    m_pageWidth = width;
    Q_EMIT widthsChanged();
}

qreal CategoriesPageModel::searchFieldWidth() const
{
    if (m_pageWidth <= 48)
        return 160;
    // A page 800 wide gives 752 * 0.36, about 271. The field stays at 160 below roughly 492 and at
    // 300 above roughly 881.
    return std::clamp((m_pageWidth - 48) * 0.36, 160.0, 300.0);
}

QString CategoriesPageModel::deleteMessage() const
{
    if (!m_pendingDelete)
        return {};
    return PageTr::tr("Delete \"%1\"? Transactions using it will be reassigned. The category is hidden, not erased \u2014 it can be "
              "restored from Hidden categories.")
        .arg(qstr(m_pendingDelete->name));
}

void CategoriesPageModel::setFilter(int filter)
{
    // The range is checked before the cast, so a number from QML outside the enum is ignored. The
    // upper bound relies on NoBudget being the last value.
    if (filter < 0 || filter > int(CategoryListFilter::NoBudget) || CategoryListFilter(filter) == m_filter)
        return;
    m_filter = CategoryListFilter(filter);
    rebuild();
}

// The hidden rows are built whether or not they are showing, so announcing the change is enough.
void CategoriesPageModel::toggleHidden()
{
    m_isShowingHidden = !m_isShowingHidden;
    Q_EMIT changed();
}

void CategoriesPageModel::toggleSection(const QString &key)
{
    // remove() returns false when the key was absent, which means the section was closed and is
    // now opened.
    if (!m_expanded.remove(key))
        m_expanded.insert(key);
    rebuild();
}

// The pointer leads into the services' or the store's list and holds only until that list changes;
// callers that need the category longer copy it. Null means it was not found or there are no
// services.
const records::BudgetCategory *CategoriesPageModel::findCategory(const QString &id, bool hiddenToo) const
{
    if (!m_services)
        return nullptr;
    const std::string key = id.toStdString();
    for (const auto &category : m_services->categories())
        if (category.id == key)
            return &category;
    if (hiddenToo && m_store)
        for (const auto &category : m_store->hiddenCategories())
            if (category.id == key)
                return &category;
    return nullptr;
}

void CategoriesPageModel::openCategory(const QString &categoryId)
{
    // A category was found, so m_services is known to be set here.
    if (const auto *category = findCategory(categoryId, false))
        m_services->openCategory(*category);
}

void CategoriesPageModel::editCategory(const QString &categoryId)
{
    if (!canEdit())
        return;
    // Hidden categories are searched too, so they can be edited; opening and deleting find only
    // those the services list.
    if (const auto *category = findCategory(categoryId, true))
        m_services->editCategory(*category);
}

void CategoriesPageModel::requestDelete(const QString &categoryId)
{
    const auto *category = canEdit() ? findCategory(categoryId, false) : nullptr;
    if (!category)
        return;
    // A copy is kept so that the question can still name the category if the list changes while
    // the dialog is open.
    m_pendingDelete = *category;
    Q_EMIT deleteChanged();
}

void CategoriesPageModel::confirmDelete()
{
    if (!m_pendingDelete || !m_services)
        return;
    // The id is taken and the pending category cleared before the call, so a second confirmation
    // finds nothing to delete.
    const std::string id = m_pendingDelete->id.str();
    m_pendingDelete.reset();
    Q_EMIT deleteChanged();
    QPointer<CategoriesPageModel> self(this);
    // No value means success; an empty failure text is replaced by a general one. The answer may
    // come after the page is gone, which is why it goes through the QPointer.
    m_services->deleteCategory(id, [self](std::optional<QString> failure) {
        if (!self || !failure)
            return;
        self->m_errorMessage = failure->isEmpty() ? PageTr::tr("Try again.") : *failure;
        Q_EMIT self->deleteChanged();
    });
}

void CategoriesPageModel::deleteDialogClosed()
{
    // The category is let go a turn later, after the sheet has finished closing and any
    // confirmation has taken it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // After a confirmation there is nothing left to clear, so only a cancelled dialog gets
            // past this check.
            if (!m_pendingDelete)
                return;
            m_pendingDelete.reset();
            Q_EMIT deleteChanged();
        },
        Qt::QueuedConnection);
}

// The error and the pending deletion share deleteChanged(), so the signal goes out only when an
// error was really there.
void CategoriesPageModel::clearError()
{
    if (!m_errorMessage)
        return;
    m_errorMessage.reset();
    Q_EMIT deleteChanged();
}

void CategoriesPageModel::addCategory()
{
    if (m_services && canEdit())
        m_services->addCategory();
}

} // namespace fenlark::categories
