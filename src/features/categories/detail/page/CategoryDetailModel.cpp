/*
 * Drives one category's detail panel: it loads the monthly trends, the rollover summary and the
 * transaction pages, and derives most shown values from them on read. The three loads run
 * independently, and each recognises its own answers, by a generation number, by the month asked
 * for or by the request sent. Edits go out through m_writes; a saved budget or a closed
 * transaction editor then starts fresh loads, while name, icon, colour and group show once the
 * services' categories have changed. Since getters recompute, a change to a field must be followed
 * by the signal of the properties that read it.
 */
#include "features/categories/detail/page/CategoryDetailModel.h"

#include "backend/calls/BackendErrorText.h"
#include "backend/records/QtText.h"
#include "features/categories/detail/rules/CategoryDetailRules.h"
#include "features/categories/detail/page/CategoryDetailServices.h"
#include "features/categories/edit/page/EditCategoryForm.h"
#include "features/categories/store/CategoryCalls.h"
#include "features/ledgerkit/feed/rules/TransactionFeedItems.h"
#include "features/ledgerkit/feed/page/TransactionFeedListModel.h"
#include "shell/SlideOverPresenter.h"
#include "ui/MoneyText.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace fenlark::categories::detail {

namespace {

// Gives tr() the context "CategoryDetail", the same one the direct translate() call below names.
struct DetailModelTr
{
    Q_DECLARE_TR_FUNCTIONS(CategoryDetail)
};

constexpr const char *kGenericFailure = QT_TRANSLATE_NOOP("CategoryDetail", "Something went wrong. Try again.");

// The one line a failed call shows; never blank.
template <typename Error>
QString categoryDetailFailure(const Error &error, const char *fallbackText = kGenericFailure)
{
    // The fallback arrives as marked source text and is translated here, at the time of the
    // failure.
    const QString fallback = QCoreApplication::translate("CategoryDetail", fallbackText);
    // Trimmed before the test, so a message made of blanks gives way to the fallback as an empty
    // one does.
    const QString text = QString::fromStdString(backend::userFacingErrorMessage(error, fallback.toStdString())).trimmed();
    return text.isEmpty() ? fallback : text;
}

// A completion handler that reports only a failure.
template <typename E, typename F>
std::function<void(rx::Completion<E>)> categoryDetailOnFailure(F onFailure)
{
    return [onFailure = std::move(onFailure)](const rx::Completion<E> &completion) {
        if (completion.isFailure())
            onFailure(completion.error());
    };
}

QString optionalText(const std::optional<records::Text> &text)
{
    // An absent text and an empty one look the same to the caller.
    return text ? records::qstr(text->view()) : QString();
}

} // namespace

CategoryDetailModel::CategoryDetailModel(CategoryDetailServices &services, records::BudgetCategory category, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_category(std::move(category))
    , m_feed(new transactions::TransactionFeedListModel(this))
    , m_canEdit(!services.isReadOnly())
    , m_transactionPresenter(new shell::SlideOverPresenter(this))
    , m_rolloverEffectiveMonthDraft(services.currentMonth())
{
    // A category's rows come from every account.
    m_feed->setShowsAccountNames(true);
    m_feed->setOpenQuestionIds(m_services.openQuestionIds());
    connect(m_transactionPresenter, &shell::SlideOverPresenter::routeChanged, this, &CategoryDetailModel::transactionRouteChanged);
    // overlay() reads both the presenter and m_picker, so both their signals have to lead to
    // overlayChanged.
    connect(m_transactionPresenter, &shell::SlideOverPresenter::routeChanged, this, &CategoryDetailModel::overlayChanged);
    connect(this, &CategoryDetailModel::pickerChanged, this, &CategoryDetailModel::overlayChanged);
    // canChangeGroup() depends on the category and on m_isDeleting, which is why these two signals
    // feed groupPickerChanged.
    connect(this, &CategoryDetailModel::categoryChanged, this, &CategoryDetailModel::groupPickerChanged);
    connect(this, &CategoryDetailModel::deletionChanged, this, &CategoryDetailModel::groupPickerChanged);
    // Under a plain QCoreApplication the cast gives null, and the model then does not reload when
    // the application becomes active.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &CategoryDetailModel::applicationStateChanged);
}

CategoryDetailModel::~CategoryDetailModel() = default;

const records::BudgetCategory &CategoryDetailModel::currentCategory() const
{
    // Looked up on each read, so a change in the services' list shows without copying anything
    // here. m_category is the copy given at construction, and categoryId() reads the id from it.
    return detail::currentCategory(m_category, m_services.categories());
}

QString CategoryDetailModel::categoryId() const { return records::qstr(m_category.id.view()); }
QString CategoryDetailModel::name() const { return records::qstr(currentCategory().name.view()); }
QString CategoryDetailModel::icon() const { return optionalText(currentCategory().icon); }
QString CategoryDetailModel::color() const { return optionalText(currentCategory().color); }
QString CategoryDetailModel::colorSelection() const { return colorPickerSelection(currentCategory().color); }
QString CategoryDetailModel::groupId() const { return optionalText(currentCategory().categoryGroupId); }

QString CategoryDetailModel::askFocusLabel() const
{
    const QString trimmed = name().trimmed();
    return trimmed.isEmpty() ? DetailModelTr::tr("This item") : trimmed;
}

QVariantList CategoryDetailModel::groups() const
{
    QVariantList list;
    for (const auto &group : EditCategoryForm::compatibleGroups(m_services.categoryGroups(), currentCategory().type.str()))
        list.append(QVariantMap{{QStringLiteral("id"), records::qstr(group.id.view())},
                                {QStringLiteral("name"), records::qstr(group.name.view())}});
    return list;
}

QVariant CategoryDetailModel::dotColor() const
{
    const QString stored = color();
    const auto parsed = ui::kit::colorFromHex(stored);
    // A missing or unreadable colour gives an invalid QVariant, which QML sees as undefined.
    return parsed ? QVariant::fromValue(*parsed) : QVariant();
}

QString CategoryDetailModel::groupLabel() const
{
    // A chosen group that is not among those compatible with the category's type ends in the same
    // "Select group" as no choice.
    const auto &chosen = currentCategory().categoryGroupId;
    if (chosen)
        for (const auto &group : EditCategoryForm::compatibleGroups(m_services.categoryGroups(), currentCategory().type.str()))
            if (group.id.view() == chosen->view())
                return records::qstr(group.name.view());
    return DetailModelTr::tr("Select group");
}

bool CategoryDetailModel::canChangeGroup() const
{
    return m_canEdit && !m_isDeleting
           && !EditCategoryForm::compatibleGroups(m_services.categoryGroups(), currentCategory().type.str()).empty();
}

bool CategoryDetailModel::supportsBudget() const
{
    return detail::supportsBudget(currentCategory(), m_services.categories());
}

std::string CategoryDetailModel::selectedMonthKey() const
{
    // Until a bar is chosen this follows the current month, so the key can move on by itself when
    // the month turns.
    return m_selectedChartMonth.value_or(m_services.currentMonth());
}

std::optional<records::CategoryMonthlyTrend> CategoryDetailModel::selectedTrendEntry() const
{
    return selectedTrend(m_trends, selectedMonthKey());
}

double CategoryDetailModel::monthBudgetValue() const
{
    return monthBudget(m_summary, selectedTrendEntry());
}

// Loads ------------------------------------------------------------------------------------

void CategoryDetailModel::appear()
{
    // Trends and the first page are asked for only while they are not held, so showing the panel
    // again does not repeat them. The summary is asked for each time.
    if (!m_trends)
        loadTrends();
    if (!m_pages.hasLoadedFirstPage())
        loadTransactionsPage(true);
    loadRolloverSummary();
}

void CategoryDetailModel::disappear()
{
    // Closing the panel commits an open rename instead of losing it. m_writes is left alone, so
    // that write can still finish while the model lives.
    if (m_isEditingName)
        commitRename();
    m_summaryLoad = {};
    // The engine may keep a closed panel's model a while; it loads nothing more by itself.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        disconnect(app, &QGuiApplication::applicationStateChanged, this, &CategoryDetailModel::applicationStateChanged);
}

void CategoryDetailModel::applicationStateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive)
        return;
    // Coming back to the foreground repeats only what is missing or failed. The summary is also
    // empty for a category without budget support, a case loadRolloverSummary() settles without a
    // call.
    if (!m_trends)
        loadTrends();
    if (!m_pages.hasLoadedFirstPage())
        loadTransactionsPage(true);
    if (!m_summary || m_summaryError)
        loadRolloverSummary();
}

void CategoryDetailModel::retryTrends() { loadTrends(); }
void CategoryDetailModel::retryRolloverSummary() { loadRolloverSummary(); }
// Before the first page has arrived this starts over; afterwards it carries on from the rows
// already loaded.
void CategoryDetailModel::retryTransactions() { loadTransactionsPage(!m_pages.hasLoadedFirstPage()); }
void CategoryDetailModel::loadMoreTransactions() { loadTransactionsPage(false); }

void CategoryDetailModel::setLoadingRowShown(bool shown)
{
    // Remembered, not just acted on: a loading row that stays visible after a page arrives need
    // not report itself again, so sendPage() checks this flag.
    m_loadingRowShown = shown;
    if (shown)
        loadMoreTransactions();
}

void CategoryDetailModel::reloadAfterTransactionEdit()
{
    loadTrends();
    // Starts again from the first page, since an edit can change which of the loaded rows still
    // belong to this category.
    loadTransactionsPage(true);
    // The month's carry-over counts the edited transaction too; left as it was, its closing
    // balance and the "over budget" line disagreed with the new spending.
    loadRolloverSummary();
}

void CategoryDetailModel::loadTrends()
{
    // Overlapping loads (the first one and a reload after a save) may finish in any order: only
    // the newest one writes.
    const std::uint64_t generation = ++m_trendGeneration;
    QPointer<CategoryDetailModel> self(this);
    m_trendLoads.add(m_services.monthlyTrends(id()).subscribe(
        [self, generation](std::vector<records::CategoryMonthlyTrend> trends) {
            // If load 2 starts before load 1 answers, load 1 finds m_trendGeneration at 2 and is
            // dropped. The failure handler makes the same test, so an old error cannot cover newer
            // trends.
            if (!self || generation != self->m_trendGeneration)
                return;
            // Months are compared as text, which is date order while the year comes first and
            // months have two digits, such as "2024-09" before "2024-10".
            std::stable_sort(trends.begin(), trends.end(),
                             [](const auto &a, const auto &b) { return a.month.view() < b.month.view(); });
            self->m_trends = std::move(trends);
            self->m_trendsError.reset();
            Q_EMIT self->trendsChanged();
            // The spending lines and the budget line are computed from the trends as well, so they
            // need their own signal.
            Q_EMIT self->figuresChanged();
        },
        categoryDetailOnFailure<backend::OneShotFailure>([self, generation](const backend::OneShotFailure &error) {
            if (!self || generation != self->m_trendGeneration)
                return;
            // Trends from an earlier load are kept, and trendState() goes on showing the chart
            // while they are there.
            self->m_trendsError = categoryDetailFailure(error);
            Q_EMIT self->trendsChanged();
        })));
}

void CategoryDetailModel::loadRolloverSummary()
{
    // Without budget support there is nothing to ask. The running load is dropped, and the signal
    // goes out only if a summary or an error was actually cleared.
    if (!supportsBudget()) {
        m_summaryLoad = {};
        if (m_summary || m_summaryError) {
            m_summary.reset();
            m_summaryError.reset();
            Q_EMIT figuresChanged();
        }
        return;
    }
    const std::string month = selectedMonthKey();
    QPointer<CategoryDetailModel> self(this);
    m_summaryLoad = m_services.rolloverSummary(month, id()).subscribe(
        [self, month](std::optional<records::BudgetRolloverMonthlySummary> summary) {
            // An answer counts only for the month still selected: asked for "2024-05" and arriving
            // after a move to "2024-06", it is ignored.
            if (!self || self->selectedMonthKey() != month)
                return;
            self->m_summary = std::move(summary);
            self->m_summaryError.reset();
            Q_EMIT self->figuresChanged();
            Q_EMIT self->budgetEditorChanged();
        },
        categoryDetailOnFailure<backend::OneShotFailure>([self, month](const backend::OneShotFailure &error) {
            if (!self || self->selectedMonthKey() != month)
                return;
            // Unlike the trends, the old summary is dropped on failure, because it may belong to
            // the month selected before.
            self->m_summary.reset();
            self->m_summaryError = categoryDetailFailure(error);
            Q_EMIT self->figuresChanged();
        }));
}

void CategoryDetailModel::loadTransactionsPage(bool reset)
{
    // m_pages decides whether a request goes out now; when it returns none, sendPage() does
    // nothing.
    sendPage(m_pages.request(reset));
    Q_EMIT transactionsChanged();
}

void CategoryDetailModel::sendPage(std::optional<CategoryTransactionPages::Request> request)
{
    if (!request)
        return;
    QPointer<CategoryDetailModel> self(this);
    const CategoryTransactionPages::Request sent = *request;
    m_pageLoad = m_services.transactionsPage(id(), sent.cursor, CategoryTransactionPages::kPageSize)
                     .subscribe(
                         [self, sent](records::CategoryTransactionsPage page) {
                             if (!self)
                                 return;
                             // m_pages gets the request back with its page, and may answer with
                             // another request to send next.
                             auto next = self->m_pages.succeeded(sent, std::move(page));
                             self->refreshFeed();
                             Q_EMIT self->transactionsChanged();
                             // Covers pages too short to push the loading row out of view. It runs
                             // after the feed and the signal, so a row hidden by the new items has
                             // had its chance to clear the flag. A follow-up from m_pages goes
                             // first.
                             if (!next && self->m_loadingRowShown && !self->m_pages.isDone())
                                 next = self->m_pages.request(false);
                             self->sendPage(std::move(next));
                         },
                         categoryDetailOnFailure<backend::OneShotFailure>([self, sent](const backend::OneShotFailure &error) {
                             if (!self)
                                 return;
                             // Only a follow-up from m_pages is sent here. A visible loading row
                             // does not ask again after a failure, which would otherwise repeat
                             // for as long as the calls fail.
                             auto next = self->m_pages.failed(sent, categoryDetailFailure(error));
                             Q_EMIT self->transactionsChanged();
                             self->sendPage(std::move(next));
                         }));
}

void CategoryDetailModel::refreshFeed()
{
    // The month headers add what each row gives this category, as its spending figures do.
    m_feed->setItems(transactions::buildTransactionFeedItems(m_pages.transactions(),
                                                             transactions::transactionFeedCategoryIndex(m_services.categories()),
                                                             m_services.todayKey(), m_category.id.view()));
}

void CategoryDetailModel::refresh()
{
    // Takes over what the services now say about edit rights, open questions and categories. It
    // loads nothing: the feed is rebuilt from the pages already held.
    const bool canEdit = !m_services.isReadOnly();
    if (canEdit != m_canEdit) {
        m_canEdit = canEdit;
        Q_EMIT figuresChanged();
    }
    m_feed->setOpenQuestionIds(m_services.openQuestionIds());
    refreshFeed();
    Q_EMIT categoryChanged();
    // The deletion text contains the category's name, so it may have changed along with the
    // category.
    Q_EMIT deletionChanged();
}

// The month and the chart ------------------------------------------------------------------

void CategoryDetailModel::selectChartMonth(const QString &month)
{
    if (m_selectedChartMonth == month.toStdString())
        return;
    // Compares the month in effect, not the stored choice. With nothing chosen and "2024-05"
    // current, picking "2024-05" still signals, because budgetTitle() reads the choice itself, but
    // the summary for that month is not loaded again.
    const std::string before = selectedMonthKey();
    m_selectedChartMonth = month.toStdString();
    Q_EMIT monthChanged();
    Q_EMIT figuresChanged();
    Q_EMIT budgetEditorChanged();
    if (selectedMonthKey() != before)
        loadRolloverSummary();
}

void CategoryDetailModel::jumpToCurrentMonth()
{
    if (!canJump())
        return;
    // A counter, so that a second jump to the same bar still shows up as a change.
    ++m_jumpToken;
    Q_EMIT jumpTokenChanged();
}

CategoryDetailModel::TrendState CategoryDetailModel::trendState() const
{
    // Held trends come before a later error, so a failed reload does not replace the chart.
    if (m_trends)
        return m_trends->empty() ? TrendState::Empty : TrendState::Chart;
    return m_trendsError ? TrendState::Error : TrendState::Loading;
}

double CategoryDetailModel::budgetLineValue() const
{
    return chartBudgetLineValue(m_summary, selectedTrendEntry(), m_trends);
}

QVariantList CategoryDetailModel::bars() const
{
    QVariantList list;
    if (!m_trends)
        return list;
    // One scale serves all bars and takes in the budget line. budgetLineRise() calls
    // chartScaleMax() with the same two values, which keeps line and bars comparable.
    const double scale = chartScaleMax(*m_trends, budgetLineValue());
    const std::string selected = selectedMonthKey();
    for (std::size_t i = 0; i < m_trends->size(); ++i) {
        const auto &trend = (*m_trends)[i];
        list.append(QVariantMap{
            {QStringLiteral("month"), records::qstr(trend.month.view())},
            {QStringLiteral("label"), shortMonthLabel(trend.month.str())},
            {QStringLiteral("accessibleLabel"), barAccessibilityLabel(trend)},
            {QStringLiteral("spent"), trend.spent},
            {QStringLiteral("budget"), trend.budget},
            {QStringLiteral("barHeight"), barHeight(trend.spent, scale)},
            {QStringLiteral("tone"), QVariant::fromValue(static_cast<BarTone>(barTone(trend.spent, trend.budget)))},
            {QStringLiteral("showsYear"), showsYearLabel(*m_trends, i)},
            {QStringLiteral("year"), records::qstr(trend.month.view().substr(0, 4))},
            {QStringLiteral("selected"), trend.month.view() == selected},
        });
    }
    return list;
}

QString CategoryDetailModel::budgetLineText() const
{
    return showsBudgetLine() ? ui::MoneyText::full(budgetLineValue()) : QString();
}

double CategoryDetailModel::budgetLineRise() const
{
    if (!m_trends || !showsBudgetLine())
        return 0;
    const double value = budgetLineValue();
    return detail::budgetLineRise(value, chartScaleMax(*m_trends, value));
}

double CategoryDetailModel::chartBarAreaHeight() const { return kBarAreaHeight; }
double CategoryDetailModel::chartLabelHeight() const { return kChartLabelHeight; }

int CategoryDetailModel::chartJumpIndex() const
{
    if (!m_trends)
        return -1;
    const auto index = jumpTargetIndex(*m_trends, m_services.currentMonth());
    // -1 stands for no bar to jump to.
    return index ? int(*index) : -1;
}

// Summaries --------------------------------------------------------------------------------

QString CategoryDetailModel::spentLine() const
{
    const auto trend = selectedTrendEntry();
    // leftLine() builds the same summary from the same inputs and takes its other half, so the two
    // lines describe the same month.
    return spendingSummary(m_trends.has_value(), selectedMonthKey(), trend, amountLeft(m_summary, trend)).spent;
}

QString CategoryDetailModel::leftLine() const
{
    const auto trend = selectedTrendEntry();
    return spendingSummary(m_trends.has_value(), selectedMonthKey(), trend, amountLeft(m_summary, trend)).left;
}

QString CategoryDetailModel::budgetTitle() const { return budgetSectionTitle(m_selectedChartMonth); }

QString CategoryDetailModel::budgetCaption() const
{
    return detail::budgetCaption(m_isEditingBudget, hasBudget(), selectedMonthKey());
}

// A budget of 0 counts as no budget; the captions, the spoken text and the draft reset all follow
// this.
bool CategoryDetailModel::hasBudget() const { return monthBudgetValue() > 0; }

QString CategoryDetailModel::budgetAmountText() const
{
    return ui::MoneyText::full(hasBudget() ? monthBudgetValue() : 0);
}

QString CategoryDetailModel::budgetAmountAccessibleName() const
{
    return budgetAmountSpeech(hasBudget(), budgetAmountText(), selectedMonthKey()).label;
}

QString CategoryDetailModel::budgetAmountAccessibleHint() const
{
    return budgetAmountSpeech(hasBudget(), budgetAmountText(), selectedMonthKey()).hint;
}

CategoryDetailModel::RolloverState CategoryDetailModel::rolloverState() const
{
    // An error hides whatever the summary says. After that a missing summary or a switched-off
    // policy means None, and an enabled policy is either in force for the month or still to start.
    if (m_summaryError)
        return RolloverState::Error;
    if (!m_summary || !m_summary->policyEnabled)
        return RolloverState::None;
    return m_summary->isEffective ? RolloverState::Effective : RolloverState::Starts;
}

QVariantList CategoryDetailModel::rolloverRows() const
{
    QVariantList list;
    // Effective implies that m_summary is set, which the dereference below depends on.
    if (rolloverState() != RolloverState::Effective)
        return list;
    for (const SummaryRow &row : detail::rolloverSummaryRows(*m_summary))
        list.append(QVariantMap{{QStringLiteral("label"), row.label},
                                {QStringLiteral("emphasized"), row.emphasized},
                                {QStringLiteral("amount"), row.amount}});
    return list;
}

QString CategoryDetailModel::rolloverStartsText() const
{
    // Starts likewise implies a summary, so its month is read only in that case.
    return rolloverState() == RolloverState::Starts ? detail::rolloverStartsText(m_summary->effectiveMonth.str()) : QString();
}

// The budget editor ------------------------------------------------------------------------

QVariant CategoryDetailModel::budgetDraft() const
{
    return m_budgetDraft ? QVariant(*m_budgetDraft) : QVariant();
}

void CategoryDetailModel::setBudgetDraft(const QVariant &draft)
{
    bool ok = false;
    const double value = draft.toDouble(&ok);
    std::optional<double> next;
    // Undefined, null, text that is not a number, NaN and infinity all clear the draft. Keeping
    // NaN out also makes the comparison below dependable, as NaN never equals itself.
    if (draft.isValid() && !draft.isNull() && ok && std::isfinite(value))
        next = value;
    if (next == m_budgetDraft)
        return;
    m_budgetDraft = next;
    Q_EMIT budgetEditorChanged();
}

void CategoryDetailModel::setRolloverEnabledDraft(bool enabled)
{
    if (enabled == m_rolloverEnabledDraft)
        return;
    m_rolloverEnabledDraft = enabled;
    Q_EMIT budgetEditorChanged();
}

void CategoryDetailModel::setRolloverEffectiveMonthDraft(const QString &month)
{
    if (month.toStdString() == m_rolloverEffectiveMonthDraft)
        return;
    m_rolloverEffectiveMonthDraft = month.toStdString();
    Q_EMIT budgetEditorChanged();
}

void CategoryDetailModel::setRolloverOpeningBalanceDraft(double balance)
{
    // A value that is not finite is ignored and the last balance stays, where setBudgetDraft()
    // would clear its draft.
    if (!std::isfinite(balance) || balance == m_rolloverOpeningBalanceDraft)
        return;
    m_rolloverOpeningBalanceDraft = balance;
    Q_EMIT budgetEditorChanged();
}

void CategoryDetailModel::setRolloverOpeningBalanceText(const QString &text)
{
    // Blank text means 0. Text that cannot be parsed, such as a half-typed amount, leaves the last
    // balance in place.
    if (text.trimmed().isEmpty()) {
        setRolloverOpeningBalanceDraft(0);
        return;
    }
    if (const auto balance = parseSignedAmountInput(text))
        setRolloverOpeningBalanceDraft(*balance);
}

QVariantList CategoryDetailModel::effectiveMonthOptions() const
{
    QVariantList list;
    const auto stored = m_summary ? std::optional(m_summary->effectiveMonth.str()) : std::nullopt;
    for (const std::string &key : detail::effectiveMonthOptions(selectedMonthKey(), m_rolloverEffectiveMonthDraft, stored))
        list.append(QVariantMap{{QStringLiteral("value"), QString::fromStdString(key)}, {QStringLiteral("label"), monthYearLabel(key)}});
    return list;
}

void CategoryDetailModel::resetBudgetDrafts()
{
    // Emits nothing, so a caller has to send budgetEditorChanged itself. Without a summary the
    // rollover drafts start switched off, at the selected month, with a balance of 0.
    m_budgetDraft = hasBudget() ? std::optional(monthBudgetValue()) : std::nullopt;
    if (m_summary) {
        m_rolloverEnabledDraft = m_summary->policyEnabled;
        m_rolloverEffectiveMonthDraft = m_summary->effectiveMonth.str();
        m_rolloverOpeningBalanceDraft = m_summary->openingBalance;
    } else {
        m_rolloverEnabledDraft = false;
        m_rolloverEffectiveMonthDraft = selectedMonthKey();
        m_rolloverOpeningBalanceDraft = 0;
    }
}

void CategoryDetailModel::beginBudgetEdit()
{
    if (!canBeginBudgetEdit())
        return;
    // The drafts are refilled before the editor opens, so leftovers of an earlier edit do not
    // appear in it.
    resetBudgetDrafts();
    m_isEditingBudget = true;
    Q_EMIT budgetEditorChanged();
    Q_EMIT figuresChanged();
}

void CategoryDetailModel::cancelBudgetEdit()
{
    m_isEditingBudget = false;
    resetBudgetDrafts();
    Q_EMIT budgetEditorChanged();
    Q_EMIT figuresChanged();
}

void CategoryDetailModel::saveBudget()
{
    // One save at a time: the flag stays set until the answer, and a second call in between does
    // nothing.
    if (m_isSavingBudget || !m_canEdit)
        return;
    m_isSavingBudget = true;
    // Amount, month and policy are copied before the first signal below, since a handler may
    // change the drafts or the selected month.
    const double amount = budgetAmountToSend(m_budgetDraft);
    const std::string month = selectedMonthKey();
    std::optional<RolloverPolicy> policy;
    // A category without budget support sends no policy at all, rather than one that is switched
    // off.
    if (supportsBudget())
        policy = RolloverPolicy{m_rolloverEnabledDraft, m_rolloverEffectiveMonthDraft, m_rolloverOpeningBalanceDraft};
    // The editor closes at once, before the answer. A failure does not reopen it but shows as the
    // mutation error.
    m_isEditingBudget = false;
    setMutationError(std::nullopt);
    Q_EMIT budgetEditorChanged();
    Q_EMIT figuresChanged();

    QPointer<CategoryDetailModel> self(this);
    // Shared end of success and failure: it frees the save flag first, then either shows the error
    // or reloads trends and summary, which the new budget affects.
    const auto settled = [self](std::optional<QString> failure) {
        if (!self)
            return;
        self->m_isSavingBudget = false;
        Q_EMIT self->budgetEditorChanged();
        Q_EMIT self->figuresChanged();
        if (failure) {
            self->setMutationError(failure);
            return;
        }
        self->loadTrends();
        self->loadRolloverSummary();
    };
    m_writes.add(m_services.setBudget(id(), month, amount, policy)
                     .subscribe([settled](const std::string &) { settled(std::nullopt); },
                                categoryDetailOnFailure<realtime::ClientError>([settled](const realtime::ClientError &error) { settled(categoryDetailFailure(error)); })));
}

// Name, icon, colour and group -------------------------------------------------------------

void CategoryDetailModel::setNameDraft(const QString &draft)
{
    if (draft == m_nameDraft)
        return;
    m_nameDraft = draft;
    Q_EMIT renameChanged();
}

void CategoryDetailModel::beginRename()
{
    if (!m_canEdit || m_isDeleting)
        return;
    m_nameDraft = name();
    // Cleared so that focus seen during an earlier rename does not count for this one.
    m_nameFieldHadFocus = false;
    m_isEditingName = true;
    Q_EMIT renameChanged();
}

void CategoryDetailModel::nameFocusChanged(bool focused)
{
    // Only a loss of focus that follows a gain commits. A field that reports "not focused" as it
    // appears would otherwise end the rename at once.
    if (focused)
        m_nameFieldHadFocus = true;
    else if (m_nameFieldHadFocus && m_isEditingName)
        commitRename();
}

void CategoryDetailModel::commitRename()
{
    if (!m_isEditingName)
        return;
    // Cleared before the signal: hiding the field can take its focus away and lead back here, and
    // that second call must return early.
    m_isEditingName = false;
    Q_EMIT renameChanged();
    // No name comes back when there is no rename to send. Edit rights are tested only now, so the
    // field closes even if they were lost while typing.
    const auto name = renameToSend(m_nameDraft, currentCategory().name.str());
    if (!name || !m_canEdit)
        return;
    CategoryUpdate update;
    update.categoryId = id();
    update.name = name->toStdString();
    runCategoryUpdate(update, kGenericFailure);
}

void CategoryDetailModel::cancelRename()
{
    // Both flags go down before the signal, so the focus lost by closing the field cannot commit
    // the text being thrown away.
    m_nameFieldHadFocus = false;
    m_isEditingName = false;
    m_nameDraft = name();
    Q_EMIT renameChanged();
}

CategoryDetailModel::Overlay CategoryDetailModel::overlay() const
{
    // An open transaction editor wins over a picker that is still set.
    if (m_transactionPresenter->hasRoute())
        return Overlay::EditorOverlay;
    switch (m_picker) {
    case Picker::Icon:
        return Overlay::IconPickerOverlay;
    case Picker::Color:
        return Overlay::ColorPickerOverlay;
    case Picker::None:
        break;
    }
    return Overlay::NoOverlay;
}

void CategoryDetailModel::showPicker(Picker picker)
{
    // Closing is always allowed; only opening needs edit rights and a category that is not being
    // deleted.
    if (picker != Picker::None && (!m_canEdit || m_isDeleting))
        return;
    if (picker == m_picker)
        return;
    m_picker = picker;
    Q_EMIT pickerChanged();
}

void CategoryDetailModel::setCategoryIcon(const QString &icon)
{
    // The picker closes even when the choice is then not sent, for want of edit rights or because
    // it is empty.
    showPicker(Picker::None);
    if (!m_canEdit || icon.isEmpty())
        return;
    // Just the id and the one changed field are filled in. Nothing is altered locally, so the old
    // icon stays until the services' category carries the new one.
    CategoryUpdate update;
    update.categoryId = id();
    update.icon = icon.toStdString();
    runCategoryUpdate(update, kGenericFailure);
}

void CategoryDetailModel::setCategoryColor(const QString &hex)
{
    showPicker(Picker::None);
    if (!m_canEdit || hex.isEmpty())
        return;
    CategoryUpdate update;
    update.categoryId = id();
    update.color = hex.toStdString();
    runCategoryUpdate(update, kGenericFailure);
}

void CategoryDetailModel::moveToGroup(const QString &groupId)
{
    if (!m_canEdit || m_isDeleting)
        return;
    // Yields nothing when the choice calls for no move, and then no call is made.
    const auto group = groupMoveToSend(groupId.toStdString(), currentCategory());
    if (!group)
        return;
    CategoryUpdate update;
    update.categoryId = currentCategory().id.str();
    update.categoryGroupId = *group;
    runCategoryUpdate(update, QT_TRANSLATE_NOOP("CategoryDetail", "Couldn't move the category. Try again."));
}

void CategoryDetailModel::runCategoryUpdate(const CategoryUpdate &update, const char *fallback)
{
    // Clears the previous failure, so a message on screen belongs to the latest attempt.
    setMutationError(std::nullopt);
    QPointer<CategoryDetailModel> self(this);
    // The handler keeps `fallback` as a bare pointer until the answer comes, so callers must pass
    // a string literal or other text of static lifetime.
    m_writes.add(m_services.updateCategory(update).subscribe([](const std::string &) {},
                                                              categoryDetailOnFailure<realtime::ClientError>([self, fallback](const realtime::ClientError &error) {
                                                                  if (self)
                                                                      self->setMutationError(categoryDetailFailure(error, fallback));
                                                              })));
}

void CategoryDetailModel::setMutationError(std::optional<QString> message)
{
    if (message == m_mutationError)
        return;
    m_mutationError = std::move(message);
    Q_EMIT mutationErrorChanged();
}

// Deletion ---------------------------------------------------------------------------------

QString CategoryDetailModel::deletionMessage() const
{
    return detail::deletionMessage(currentCategory().name.str(),
                                   m_deletionImpact ? std::optional(m_deletionImpact->transactionCount) : std::nullopt,
                                   m_deletionImpact ? m_deletionImpact->fallbackName.str() : std::string());
}

void CategoryDetailModel::requestDeletion()
{
    if (!m_canEdit || m_isDeleting)
        return;
    // The dialog opens at once without a count, and the impact is filled in when it arrives.
    // Clearing the old impact first keeps an earlier answer out of the new question.
    m_deletionImpact.reset();
    m_isConfirmingDelete = true;
    Q_EMIT deletionChanged();
    QPointer<CategoryDetailModel> self(this);
    const auto settle = [self](std::optional<CategoryDeletionImpact> impact) {
        if (!self)
            return;
        self->m_deletionImpact = std::move(impact);
        Q_EMIT self->deletionChanged();
    };
    // A failed lookup ends in the same empty impact, so the dialog stays usable and simply shows
    // no count.
    m_writes.add(m_services.deletionImpact(currentCategory().id.str())
                     .subscribe([settle](std::optional<CategoryDeletionImpact> impact) { settle(std::move(impact)); },
                                categoryDetailOnFailure<backend::OneShotFailure>([settle](const backend::OneShotFailure &) { settle(std::nullopt); })));
}

void CategoryDetailModel::cancelDeletion()
{
    if (!m_isConfirmingDelete)
        return;
    m_isConfirmingDelete = false;
    Q_EMIT deletionChanged();
}

void CategoryDetailModel::deletionDialogClosed()
{
    // Queued so that a confirmation arriving together with the closing runs first.
    // confirmDeletion() has then cleared m_isConfirmingDelete and the late cancel does nothing.
    QMetaObject::invokeMethod(this, &CategoryDetailModel::cancelDeletion, Qt::QueuedConnection);
}

void CategoryDetailModel::confirmDeletion()
{
    m_isConfirmingDelete = false;
    // The signal is needed here too, because the confirming flag has just changed and the dialog
    // has to go.
    if (!m_canEdit || m_isDeleting) {
        Q_EMIT deletionChanged();
        return;
    }
    m_isDeleting = true;
    setMutationError(std::nullopt);
    Q_EMIT deletionChanged();
    QPointer<CategoryDetailModel> self(this);
    m_writes.add(m_services.deleteCategory(id()).subscribe(
        [self](const std::string &) {
            // m_isDeleting stays set after success, so renaming, moving and a second deletion
            // remain blocked while the panel closes.
            if (self)
                Q_EMIT self->dismissRequested();
        },
        categoryDetailOnFailure<realtime::ClientError>([self](const realtime::ClientError &error) {
            if (!self)
                return;
            self->setMutationError(categoryDetailFailure(error));
            // Only a failure lifts the block, giving the panel back for further edits or another
            // try.
            self->m_isDeleting = false;
            Q_EMIT self->deletionChanged();
        })));
}

// The transactions list --------------------------------------------------------------------

void CategoryDetailModel::openTransaction(const QString &transactionId)
{
    const std::string id = transactionId.toStdString();
    const auto &loaded = m_pages.transactions();
    // Only rows already loaded can be opened; an unknown id is ignored, as is a transaction for
    // which the services offer no edit route.
    const auto found = std::find_if(loaded.begin(), loaded.end(), [&id](const auto &t) { return t.id.view() == id; });
    if (found == loaded.end())
        return;
    auto route = m_services.editRoute(*found);
    if (!route)
        return;
    // Set before the route, which is never none in between: replacing an open editor reloads nothing.
    m_editingTransactionId = id;
    m_transactionPresenter->present(std::move(*route));
}

void CategoryDetailModel::closeEditor()
{
    // Cleared before close(), so transactionRouteChanged() finds no id and skips the reload that
    // an editor closing by itself would start.
    m_editingTransactionId.reset();
    if (m_transactionPresenter->hasRoute())
        m_transactionPresenter->close();
}

void CategoryDetailModel::transactionRouteChanged()
{
    // A route still present means one editor replaced another, and no id means closeEditor() was
    // the cause; neither reloads.
    if (m_transactionPresenter->hasRoute() || !m_editingTransactionId)
        return;
    m_editingTransactionId.reset();
    reloadAfterTransactionEdit();
}

CategoryDetailModel::ListState CategoryDetailModel::listState() const
{
    // An error takes over the view only while there are no rows. Once rows are loaded the feed
    // stays, even if a further page fails.
    if (!m_pages.hasLoadedFirstPage())
        return m_pages.error() ? ListState::Error : ListState::Placeholder;
    if (m_pages.transactions().empty())
        return m_pages.error() ? ListState::Error : ListState::Empty;
    return ListState::Feed;
}

} // namespace fenlark::categories::detail
