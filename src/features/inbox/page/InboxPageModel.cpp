/*
 * Gathers the inbox page's state from the services, the stores and the lane models and derives
 * from it what the page shows. Nearly every change ends in rebuild(), which works out the counts,
 * visible lanes, rows and arrangement anew and then emits changed(). A visit begins with
 * setShown(true), which clears what the last visit left, starts the stores and takes up a waiting
 * link. The queue and the transfers lane report settled items as receipts, which the page keeps
 * for the visit. Write access is read again on each rebuild and handed on to the sections.
 */
#include "features/inbox/page/InboxPageModel.h"

#include "backend/facade/BackendCalls.h"
#include "backend/records/PosixDateFormatter.h"
#include "backend/records/QtText.h"
#include "features/inbox/lanes/page/RecurringLaneModel.h"
#include "features/inbox/lanes/page/SetAsidesLaneModel.h"
#include "features/inbox/lanes/page/TransfersLaneModel.h"
#include "features/inbox/page/InboxPageServices.h"
#include "features/inbox/queue/page/InboxQueueSectionModel.h"
#include "features/inbox/queue/page/InboxQueueStateHolder.h"
#include "features/inbox/rules/SecondLookMemory.h"
#include "features/inbox/secondlook/page/SecondLookSectionModel.h"
#include "features/inbox/setaside/page/AccrualEditPanelModel.h"
#include "features/inbox/store/InboxStore.h"
#include "features/recurring/exports/RecurringSeriesList.h"
#include "platform/core/Clock.h"
#include "platform/listmodel/ListRoles.h"
#include "shell/SettingsToaster.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"
#include "ui/page/PageTone.h"

#include <QLocale>
#include <QSettings>
#include <QVariantMap>

namespace fenlark::inbox {

namespace {

using listmodel::field;

listmodel::KeyedList<InboxReceiptRow>::Roles receiptRoles()
{
    using R = InboxReceiptRow;
    return FENLARK_LIST_ROLES(R, receiptId, isTransfer, name, note, icon, tone, amountText, isPositive, showsDivider);
}

listmodel::KeyedList<InboxAutoRow>::Roles autoRoles()
{
    using R = InboxAutoRow;
    // Listed by hand because hasColor has no field behind it: it is worked out from whether the
    // row's colour is valid.
    return {{"transactionId", field<&R::transactionId>},
            {"title", field<&R::title>},
            {"subtitle", field<&R::subtitle>},
            {"accessibilityLabel", field<&R::accessibilityLabel>},
            {"emoji", field<&R::emoji>},
            {"hasColor", [](const R &r) { return QVariant(r.color.isValid()); }},
            {"color", field<&R::color>},
            {"amountText", field<&R::amountText>},
            {"isPositive", field<&R::isPositive>},
            {"showsDivider", field<&R::showsDivider>}};
}

// The lanes in the page's order, with the names of their bodies' slots.
struct LaneSpec
{
    InboxFilter lane;
    const char *slotName;
};
// laneSections() takes these by index into the pending, transfers, recurring and accruals fields,
// so a new order here must be matched there.
constexpr std::array<LaneSpec, 4> kLanes{{
    {InboxFilter::Pending, "inbox-queue-slot"},
    {InboxFilter::Transfers, "inbox-transfers-slot"},
    {InboxFilter::Recurring, "inbox-recurring-slot"},
    {InboxFilter::Accruals, "inbox-setasides-slot"},
}};

std::vector<InboxReceiptRow> receiptRows(const std::vector<InboxReceipt> &receipts)
{
    std::vector<InboxReceiptRow> rows;
    for (std::size_t i = 0; i < receipts.size(); ++i) {
        const InboxReceipt &r = receipts[i];
        InboxReceiptRow row;
        row.key = r.id;
        row.receiptId = records::qstr(r.id);
        row.isTransfer = r.kind == InboxReceipt::Kind::Transfer;
        row.name = records::qstr(r.name);
        row.note = records::qstr(r.note);
        row.icon = row.isTransfer ? QStringLiteral("arrow-left-right") : QStringLiteral("check-circle-2");
        row.tone = int(row.isTransfer ? ui::PageTone::Muted : ui::PageTone::Positive);
        row.amountText = ui::MoneyText::full(r.amount);
        row.isPositive = isPositiveAmount(r.amount);
        // True for all but the last row: three receipts give true, true, false.
        row.showsDivider = i + 1 < receipts.size();
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<InboxAutoRow> autoRows(const TransactionPool &items, std::string_view todayKey)
{
    std::vector<InboxAutoRow> rows;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const records::BudgetTransaction &t = *items[i];
        // Stays unset for a transaction without a decision, and reviewSourceLabel() is handed that
        // case as it is.
        std::optional<std::string_view> source;
        if (t.categorizationDecision)
            source = (*t.categorizationDecision)->source.view();
        const QString sourceLabel = reviewSourceLabel(source);
        // The category is read without a test here and below, so items passed in must have one.
        const QString category = records::qstr(t.category->name.view());
        InboxAutoRow row;
        row.key = t.id.str();
        row.transactionId = records::qstr(t.id.view());
        row.title = records::qstr(t.resolvedTitle().view());
        row.amountText = ui::MoneyText::full(t.amount);
        row.subtitle = autoCategorizedSubtitle(inboxDayLabel(t.date.view(), todayKey), category, sourceLabel);
        row.accessibilityLabel = autoCategorizedAccessibilityLabel(row.title, row.amountText, category, sourceLabel);
        row.emoji = t.category->icon ? records::qstr(t.category->icon->view()) : QString();
        // A colour that is missing or can't be read leaves an invalid QColor, which the hasColor
        // role reports as false.
        if (t.category->color)
            row.color = ui::kit::colorFromHex(records::qstr(t.category->color->view()), ui::kit::HexColorOptions::category())
                            .value_or(QColor());
        row.isPositive = isPositiveAmount(t.amount);
        row.showsDivider = i + 1 < items.size();
        rows.push_back(std::move(row));
    }
    return rows;
}

// How many of each lane wait, from the review counts, the detected series and the set-asides.
LaneCounts laneCounts(const InboxPageServices *services, std::size_t recurring, const InboxStore *inbox)
{
    // The conditional makes a temporary optional, and binding it to a const reference keeps it
    // alive to the end of the function.
    const auto &counts = services ? services->reviewCounts() : std::optional<records::ReviewCounts>();
    // A list that has not arrived counts as 0, so the totals can be too low until everything is
    // loaded.
    const double releases = inbox && inbox->releases() ? double(inbox->releases()->size()) : 0;
    const double inferred = inbox && inbox->inferred() ? double(inbox->inferred()->size()) : 0;
    // The backend's counts, when it sends them, are the ones the sidebar and the dashboard show.
    const double recurringCount = counts && counts->recurringSuggestions ? *counts->recurringSuggestions : double(recurring);
    // The set-asides go in as 0 and are filled in by the next statement: the backend's count if it
    // sent one, else both lists together, so 2 releases and 3 inferred ones give 5.
    LaneCounts lanes = LaneCounts::clamped(counts ? counts->pending : 0, counts ? counts->transferSuggestions : 0, recurringCount, 0);
    lanes.setAsides = counts && counts->setAsideSuggestions ? clampedCount(*counts->setAsideSuggestions)
                                                            : clampedCount(releases) + clampedCount(inferred);
    return lanes;
}

} // namespace

InboxPageModel::InboxPageModel(Dependencies dependencies, QObject *parent)
    : QObject(parent)
    , m_services(dependencies.services)
    , m_inbox(dependencies.inbox)
    , m_recurring(dependencies.recurring)
    , m_backend(dependencies.backend)
    , m_writes(std::move(dependencies.writes))
    , m_settings(dependencies.settings)
    , m_now(std::move(dependencies.now))
    , m_receiptRows(receiptRoles())
    , m_auto(autoRoles())
{
    m_receiptRows.setParent(this);
    m_auto.setParent(this);
    // Without settings from outside the page opens the application's default ones and owns them.
    // setShown() and keepSecondLook() dereference m_settings without a test and rely on this.
    if (!m_settings) {
        m_ownSettings = std::make_unique<QSettings>();
        m_settings = m_ownSettings.get();
    }
    // startVisit() uses the toaster without a test, so there must be one. One made here is a child
    // of the page.
    m_toaster = dependencies.toaster                 ? dependencies.toaster
                : dependencies.timers ? new shell::SettingsToaster(dependencies.timers, this)
                                      : new shell::SettingsToaster(this);
    m_makeRulesEditor = std::move(dependencies.makeRulesEditor);
    m_secondLookSection = dependencies.secondLook;
    if (m_secondLookSection)
        connect(m_secondLookSection, &SecondLookSectionModel::keep, this, &InboxPageModel::keepSecondLook);
    m_queue = dependencies.queue;
    m_queueState = dependencies.queueState;
    // Must come after the queue and its state holder are set, as it connects whichever of the two
    // exist.
    connectQueue();
    m_transfersLane = dependencies.transfersLane;
    m_recurringLane = dependencies.recurringLane;
    m_setAsidesLane = dependencies.setAsidesLane;
    if (m_transfersLane)
        connect(m_transfersLane, &lanes::TransfersLaneModel::cleared, this,
                [this](const InboxReceipt &receipt) { appendReceipt(receipt); });
    if (m_setAsidesLane)
        connect(m_setAsidesLane, &lanes::SetAsidesLaneModel::edit, this,
                [this](const AccrualItem &accrual) { editAccrual(accrual); });
    if (m_inbox) {
        for (auto changedSignal : {&InboxStore::releasesChanged, &InboxStore::inferredChanged, &InboxStore::secondLookChanged})
            connect(m_inbox, changedSignal, this, &InboxPageModel::rebuild);
    }
    if (m_recurring) {
        connect(m_recurring, &recurring::RecurringSeriesList::seriesChanged, this, &InboxPageModel::rebuild);
        // A failed load counts as loaded in rebuild(), so a change of the error alone can change
        // the page.
        connect(m_recurring, &recurring::RecurringSeriesList::loadErrorMessageChanged, this, &InboxPageModel::rebuild);
    }
    // Taken before the first servicesChanged(), so that a page made while connected does not
    // mistake that call for a reconnection.
    m_wasConnected = m_services && m_services->isConnected();
    // Comes last because it reads the services, stores and lanes set above.
    rebuild();
}

InboxPageModel::~InboxPageModel() = default;

void InboxPageModel::connectQueue()
{
    // The state holder and the queue section are each optional and are wired apart from one
    // another.
    if (m_queueState) {
        connect(this, &InboxPageModel::selectionClearRequested, m_queueState, &InboxQueueStateHolder::clearSelection);
        connect(this, &InboxPageModel::categoryCreated, m_queueState, &InboxQueueStateHolder::applyCreatedCategory);
    }
    if (!m_queue)
        return;
    connect(m_queue, &InboxQueueSectionModel::cleared, this, [this](const InboxReceipt &receipt) { appendReceipt(receipt); });
    connect(m_queue, &InboxQueueSectionModel::newCategory, this,
            [this](const QString &itemId, int lineIndex, const QString &prefill) {
                // The row's type as the user set it, else the item's own.
                QString type;
                for (const auto &item : m_queue->visibleItems())
                    if (item.id.view() == itemId.toStdString())
                        type = records::qstr(m_queueState ? m_queueState->state().effectiveType(item) : item.type.str());
                requestAddCategory(itemId, lineIndex, prefill, type);
            });
}

std::chrono::system_clock::time_point InboxPageModel::now() const
{
    return m_now ? m_now() : platform::systemClock()->timePoint();
}

void InboxPageModel::servicesChanged()
{
    const bool connected = m_services && m_services->isConnected();
    // Only a change to connected: what failed while away is asked for again.
    if (connected && !m_wasConnected && m_shown) {
        // The inbox store is refreshed on each reconnection, the recurring series only if their
        // last load left an error.
        if (m_inbox)
            m_inbox->refresh();
        if (m_recurring && m_recurring->loadErrorMessage() && m_services)
            m_services->reloadRecurring();
    }
    // Kept up while the page is hidden too. A reconnection in that time asks for nothing here; the
    // next setShown(true) starts the stores instead.
    m_wasConnected = connected;
    // A hidden page leaves the link waiting, and setShown() takes it up.
    if (m_shown)
        consumeReviewTab();
    rebuild();
}

void InboxPageModel::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    // Hiding clears nothing; the old visit's state stays until the next one begins.
    if (!shown)
        return;
    // Must run before consumeReviewTab(): it puts the filter back to All and would otherwise undo
    // the filter a link asks for.
    startVisit();
    if (m_inbox)
        m_inbox->start(m_backend);
    if (m_recurring)
        m_recurring->start();
    // Read anew for each visit, since the scope follows the current organization.
    m_keptIds = secondLookKeptIds(*m_settings, keptScope());
    consumeReviewTab();
    rebuild();
}

// Brings the page back to a fresh visit. It does not rebuild, so the rows and lanes of the last
// visit stay until setShown() rebuilds after starting the stores and taking the link.
void InboxPageModel::startVisit()
{
    if (m_queueState)
        m_queueState->setState({});
    m_filter = InboxFilter::All;
    m_receipts.clear();
    m_baseline.reset();
    m_toaster->dismiss();
    // Noted before the resets, so that the two editor signals go out only if something was open.
    // The page's own fields are all cleared before its first signal, so a listener does not meet a
    // half-reset visit.
    const bool hadCategory = m_addCategory.has_value();
    const bool hadAccrual = m_editingAccrual.has_value();
    m_addCategory.reset();
    m_editingAccrual.reset();
    Q_EMIT filterChanged();
    Q_EMIT selectionClearRequested();
    if (hadCategory)
        Q_EMIT addCategoryChanged();
    if (hadAccrual)
        Q_EMIT editingAccrualChanged();
}

void InboxPageModel::consumeReviewTab()
{
    if (!m_services)
        return;
    // A copy, so the tab is still there after the services have let go of it.
    const std::optional<QString> tab = m_services->pendingReviewTab();
    if (!tab)
        return;
    // Let go first, so that the same link works again.
    m_services->clearPendingReviewTab();
    applyReviewTab(*tab);
}

void InboxPageModel::applyReviewTab(const QString &tab)
{
    const ReviewTabEffect effect = reviewTabEffect(tab);
    // Set both ways, so a link that does not ask for the rules also closes them.
    if (m_services)
        m_services->setShowingRules(effect.showsRules);
    if (effect.filter)
        setFilter(*effect.filter);
    // setFilter() rebuilds only when the filter changes, so this covers a link to the same filter
    // or to none. It also runs applyAccess(), which closes the rules again if the link opened them
    // for a read-only member.
    rebuild();
}

void InboxPageModel::setFilter(InboxFilter filter)
{
    if (m_filter == filter)
        return;
    m_filter = filter;
    // Both signals go out before the rebuild. showsLane() and laneSections() already answer for
    // the new filter then, while the list of visible lanes and the automatic rows follow with
    // changed().
    Q_EMIT filterChanged();
    Q_EMIT selectionClearRequested();
    rebuild();
}

bool InboxPageModel::showsLane(InboxFilter lane) const
{
    // The namespace is needed: the member of the same name hides the free function.
    return inbox::showsLane(m_filter, lane, m_counts.of(lane));
}

bool InboxPageModel::hasMainColumn() const
{
    // Receipts keep the column in place after the last lane has been emptied.
    return !m_visibleLanes.empty() || !m_receipts.empty();
}

void InboxPageModel::setWindowWidth(qreal width)
{
    // Leaves out the full rebuild when layout reports practically the same width again. A width of
    // 0 matches only another 0, so the first real width gets through.
    if (qFuzzyCompare(m_windowWidth, width))
        return;
    m_windowWidth = width;
    rebuild();
}

void InboxPageModel::setContentWidth(qreal width)
{
    if (qFuzzyCompare(m_contentWidth, width))
        return;
    m_contentWidth = width;
    rebuild();
}

LaneSectionsValues InboxPageModel::laneSections() const
{
    // Uses the same test and texts as the visible lanes in rebuild(), but gives a section for
    // hidden lanes too, with its shows value false.
    const auto section = [this](const LaneSpec &spec) {
        const qint64 count = m_counts.of(spec.lane);
        return LaneSectionValues{inbox::showsLane(m_filter, spec.lane, count), laneHeaderTitle(spec.lane, count), laneTitle(spec.lane),
                                 laneDescription(spec.lane), QString::fromLatin1(spec.slotName)};
    };
    return {section(kLanes[0]), section(kLanes[1]), section(kLanes[2]), section(kLanes[3])};
}

int InboxPageModel::ruleCount() const
{
    return m_services ? std::max(0, m_services->reviewRuleCount()) : 0;
}

QString InboxPageModel::ruleCountText() const
{
    const int count = ruleCount();
    // Empty for no rules, otherwise written in the user's locale, such as "1,234" in US English.
    return count >= 1 ? QLocale().toString(count) : QString();
}

bool InboxPageModel::isShowingRules() const
{
    return m_services && m_services->isShowingRules();
}

QString InboxPageModel::keptScope() const
{
    // Reading and saving the kept ids both go through this scope, so what was kept in one
    // organization is looked up under the same one.
    return secondLookScope(m_services ? m_services->organizationId() : std::nullopt);
}

SecondLookSectionModel *InboxPageModel::secondLookSection() const
{
    return m_secondLookSection.data();
}

QObject *InboxPageModel::makeAccrualPanel(QObject *owner)
{
    // Gives null when no set-aside is being edited or the member can't write, so callers must
    // allow for that.
    if (!m_editingAccrual || !m_canEdit)
        return nullptr;
    auto *panel = new AccrualEditPanelModel({m_backend, m_toaster, m_now, m_writes}, *m_editingAccrual, owner);
    // The panel's closing clears m_editingAccrual, which is what marks the editor as open.
    connect(panel, &AccrualEditPanelModel::closed, this, &InboxPageModel::closeAccrualEditor);
    return panel;
}

QObject *InboxPageModel::makeRulesEditor(QObject *owner) const
{
    // Null for a read-only member, and also when the page was given no way to make the editor.
    return m_makeRulesEditor && m_canEdit ? m_makeRulesEditor(owner) : nullptr;
}

QVariant InboxPageModel::addCategoryItem() const
{
    // An invalid QVariant, which QML sees as undefined, says that no request is open.
    if (!m_addCategory)
        return {};
    return QVariantMap{{QStringLiteral("id"), m_addCategory->id.toString(QUuid::WithoutBraces)},
                       {QStringLiteral("itemId"), m_addCategory->itemId},
                       {QStringLiteral("lineIndex"), m_addCategory->lineIndex},
                       {QStringLiteral("prefill"), m_addCategory->prefill},
                       {QStringLiteral("type"), m_addCategory->type}};
}

QVariant InboxPageModel::editingAccrualItem() const
{
    if (!m_editingAccrual)
        return {};
    return QVariantMap{{QStringLiteral("id"), records::qstr(m_editingAccrual->id.view())},
                       {QStringLiteral("accrual"), QVariant::fromValue(*m_editingAccrual)}};
}

void InboxPageModel::appendReceipt(InboxReceipt receipt)
{
    m_receipts = withReceipt(m_receipts, std::move(receipt));
    // A first receipt can bring up the main column, so the whole page is worked out again and not
    // just the receipt rows.
    rebuild();
}

void InboxPageModel::appendReceipt(const QVariant &value)
{
    if (value.metaType() == QMetaType::fromType<InboxReceipt>()) {
        appendReceipt(value.value<InboxReceipt>());
        return;
    }
    // Anything that is not a map turns into an empty one and so falls out at the id test. In a map
    // only the id is required: a missing amount becomes 0, and any kind other than "transfer"
    // counts as Confirmed.
    const QVariantMap map = value.toMap();
    if (!map.contains(QStringLiteral("id")))
        return;
    InboxReceipt receipt;
    receipt.id = map.value(QStringLiteral("id")).toString().toStdString();
    receipt.kind = map.value(QStringLiteral("kind")).toString() == u"transfer" ? InboxReceipt::Kind::Transfer
                                                                               : InboxReceipt::Kind::Confirmed;
    receipt.name = map.value(QStringLiteral("name")).toString().toStdString();
    receipt.note = map.value(QStringLiteral("note")).toString().toStdString();
    receipt.amount = map.value(QStringLiteral("amount")).toDouble();
    appendReceipt(std::move(receipt));
}

void InboxPageModel::requestAddCategory(const QString &itemId, int lineIndex, const QString &prefill,
                                        const QString &effectiveType)
{
    if (!m_canEdit)
        return;
    // A new id for each request tells two requests for the same line apart. A request that is
    // still open is replaced.
    m_addCategory = InboxAddCategoryRequest{QUuid::createUuid(), itemId, lineIndex, prefill, newCategoryType(effectiveType)};
    Q_EMIT addCategoryChanged();
}

void InboxPageModel::completeAddCategory(const QString &categoryId)
{
    if (!m_addCategory)
        return;
    // Copied and cleared before the signals, so listeners to categoryCreated() find the request
    // closed and a second call does nothing. connectQueue() takes that signal to the queue's
    // state, which puts the new category on the line.
    const InboxAddCategoryRequest request = *m_addCategory;
    m_addCategory.reset();
    Q_EMIT addCategoryChanged();
    Q_EMIT categoryCreated(request.itemId, request.lineIndex, categoryId);
}

void InboxPageModel::cancelAddCategory()
{
    if (!m_addCategory)
        return;
    // Closes the request without categoryCreated(), so the queue's line stays as it is.
    m_addCategory.reset();
    Q_EMIT addCategoryChanged();
}

void InboxPageModel::editAccrual(AccrualItem accrual)
{
    if (!m_canEdit)
        return;
    m_editingAccrual = std::move(accrual);
    Q_EMIT editingAccrualChanged();
}

void InboxPageModel::editAccrual(const QVariant &accrual)
{
    // A value of any other type is ignored.
    if (accrual.metaType() == QMetaType::fromType<AccrualItem>())
        editAccrual(accrual.value<AccrualItem>());
}

void InboxPageModel::closeAccrualEditor()
{
    // Silent when nothing is open, since applyAccess() calls this on each rebuild for a read-only
    // member.
    if (!m_editingAccrual)
        return;
    m_editingAccrual.reset();
    Q_EMIT editingAccrualChanged();
}

void InboxPageModel::keepSecondLook(const QString &key)
{
    // The call saves the key and gives back the kept ids, which the rebuild uses to choose the
    // items of the second look.
    m_keptIds = rememberSecondLookKept(*m_settings, key.toStdString(), keptScope());
    rebuild();
}

void InboxPageModel::showAllTransactions()
{
    if (m_services)
        m_services->showTransactions();
}

void InboxPageModel::openTransaction(const QString &transactionId)
{
    if (m_services)
        m_services->open(QStringLiteral("/transactions?transaction=") + transactionId);
}

void InboxPageModel::applyAccess()
{
    // Without services the page counts as writable.
    m_canEdit = !m_services || !m_services->isReadOnly();
    if (m_transfersLane)
        m_transfersLane->setCanEdit(m_canEdit);
    if (m_recurringLane)
        m_recurringLane->setCanEdit(m_canEdit);
    if (m_setAsidesLane)
        m_setAsidesLane->setCanEdit(m_canEdit);
    if (m_secondLookSection)
        m_secondLookSection->setCanEdit(m_canEdit);
    if (m_queue)
        m_queue->setCanEdit(m_canEdit);
    if (m_canEdit)
        return;
    // A member who may no longer write keeps no editor open.
    closeAccrualEditor();
    // Tested first, so that repeated rebuilds do not set the flag to false over and over.
    if (m_services && m_services->isShowingRules())
        m_services->setShowingRules(false);
}

void InboxPageModel::openRules()
{
    if (m_services && m_canEdit)
        m_services->setShowingRules(true);
}

// Works out everything the page shows, in an order where later steps read earlier results:
// candidates, counts, lanes, second look, then the arrangement.
void InboxPageModel::rebuild()
{
    static const std::vector<records::RecurringSeriesItem> noSeries;
    static const std::vector<records::BudgetTransaction> noTransactions;
    static const std::vector<records::AccountIssue> noIssues;
    static const std::optional<SecondLookList> noLook;

    const auto &series = m_recurring && m_recurring->series() ? *m_recurring->series() : noSeries;
    m_recurringCandidates.clear();
    for (const auto &s : series)
        if (s.status != "confirmed" && s.status != "suppressed")
            m_recurringCandidates.push_back(s);

    m_counts = laneCounts(m_services, m_recurringCandidates.size(), m_inbox);
    // Recurring series count as loaded once they arrive or fail, while the releases and inferred
    // set-asides must both be there.
    m_isLoaded = m_services && m_services->reviewCounts() && m_recurring
                 && (m_recurring->series() || m_recurring->loadErrorMessage()) && m_inbox && m_inbox->releases()
                 && m_inbox->inferred();
    // The load state goes along because a total taken earlier may count missing lists as 0.
    m_baseline = updatedBaseline(m_baseline, m_isLoaded, m_counts.total());

    m_visibleLanes.clear();
    for (const LaneSpec &spec : kLanes) {
        const qint64 count = m_counts.of(spec.lane);
        if (inbox::showsLane(m_filter, spec.lane, count))
            m_visibleLanes.push_back({int(spec.lane), laneTitle(spec.lane), laneHeaderTitle(spec.lane, count),
                                      laneDescription(spec.lane), count, QString::fromLatin1(spec.slotName)});
    }
    m_receiptRows.setRows(receiptRows(m_receipts));

    const auto &recent = m_services ? m_services->recentTransactions() : noTransactions;
    const auto &history = m_services ? m_services->historyRows() : noTransactions;
    const TransactionPool known = inboxTransactionPool(recent, history, 500);
    const std::string today = records::dayKeyFormatter().format(now());
    m_secondLook = secondLookItems(m_inbox ? m_inbox->secondLook() : noLook, m_keptIds);
    // Account issues alone are enough to show the second look, even when its item list is empty.
    m_hasSecondLook = !(m_services ? m_services->accountIssues() : noIssues).empty() || !m_secondLook.empty();
    if (m_secondLookSection)
        m_secondLookSection->setItems(m_secondLook);
    // The automatic rows belong to the All filter only; any other filter empties the list.
    m_auto.setRows(m_filter == InboxFilter::All ? autoRows(autoCategorizedItems(known, 5), today) : std::vector<InboxAutoRow>());

    if (m_transfersLane)
        m_transfersLane->setExpected(int(m_counts.transfers));
    if (m_queue)
        m_queue->setWindowWidth(m_windowWidth);
    // Runs before changed(), so listeners find m_canEdit up to date.
    applyAccess();

    // Comes after the lanes, receipts and second look, which it depends on. The enum is converted
    // through its number, so the two enums must keep the same values in the same order.
    m_arrangement = Arrangement(int(inboxArrangement({m_windowWidth, hasMainColumn(), m_hasSecondLook, showsAutoCategorized(), m_contentWidth})));
    Q_EMIT changed();
}

} // namespace fenlark::inbox
