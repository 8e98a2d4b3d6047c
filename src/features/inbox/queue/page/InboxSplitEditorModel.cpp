/*
 * Presents one transaction's split as a keyed list of lines and turns edits into proposals.
 * setInputs stores the categories, groups, lines and amount, then refresh rebuilds the rows and
 * announces the figures. The editing methods never change the displayed lines: each edits a copy
 * of m_display and emits the whole list through linesEdited. An edit therefore shows only once
 * setInputs is called again with the new lines. The remaining amount and the categories on offer
 * are computed from m_display on demand.
 */
#include "features/inbox/queue/page/InboxSplitEditorModel.h"

#include "backend/records/QtText.h"
#include "features/ledgerkit/picker/rules/CategoryPickerGroup.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/MoneyText.h"

#include <QCoreApplication>

#include <cstdlib>
#include <limits>
#include <set>

namespace fenlark::inbox {

using records::qstr;
using transactions::CategoryLineDraft;
namespace split = transactions::split;

namespace {

struct SplitTr
{
    // Sets the translation context to "InboxSplitEditor"; renaming it would detach these strings
    // from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(InboxSplitEditor)
};

// Sums that leave the 64-bit range read as the largest sum.
std::int64_t linesCents(const std::vector<CategoryLineDraft> &lines, std::optional<std::size_t> except)
{
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (except && *except == i)
            continue;
        // An amount that doesn't parse counts as zero, so lines worth 1250 and 750 cents beside an
        // unreadable one give 2000.
        if (__builtin_add_overflow(sum, split::parseCents(lines[i].amount).value_or(0), &sum))
            return std::numeric_limits<std::int64_t>::max();
    }
    return sum;
}

} // namespace

// One line of the split; keyed by its draft id.
struct InboxSplitLineRow
{
    // The field order matters: refresh fills this struct by position, so a field added or moved
    // here must be matched there.
    QString key;
    int lineNumber = 0;
    QString categoryName;
    bool hasCategory = false;
    QString categoryIcon;
    QString categoryColor;
    QString amount;
    bool canRemove = false;
    QString amountAccessibleName;
    QString removeAccessibleName;

    bool operator==(const InboxSplitLineRow &) const = default;
};

namespace {

listmodel::KeyedList<InboxSplitLineRow>::Roles lineRoles()
{
    using listmodel::field;
    using R = InboxSplitLineRow;
    return {{"lineId", field<&R::key>},
            {"lineNumber", field<&R::lineNumber>},
            {"categoryName", field<&R::categoryName>},
            {"hasCategory", field<&R::hasCategory>},
            {"categoryIcon", field<&R::categoryIcon>},
            {"categoryColor", field<&R::categoryColor>},
            {"amount", field<&R::amount>},
            {"canRemove", field<&R::canRemove>},
            {"amountAccessibleName", field<&R::amountAccessibleName>},
            {"removeAccessibleName", field<&R::removeAccessibleName>}};
}

} // namespace

// The row list must exist before refresh, which writes to it; with no lines yet, the first refresh
// leaves it empty.
InboxSplitEditorModel::InboxSplitEditorModel(QObject *parent)
    : QObject(parent)
    , m_rows(new listmodel::KeyedList<InboxSplitLineRow>(lineRoles(), this))
{
    refresh();
}

InboxSplitEditorModel::~InboxSplitEditorModel() = default;

void InboxSplitEditorModel::setInputs(std::vector<records::BudgetCategory> categories,
                                      std::vector<records::BudgetCategoryGroup> groups,
                                      std::vector<CategoryLineDraft> lines, double transactionAmount)
{
    m_categories = std::move(categories);
    m_groups = std::move(groups);
    m_amount = transactionAmount;
    if (lines.empty()) {
        // An empty split is shown as one blank line. Its id is kept across calls that again bring
        // no lines, so the row keeps its key instead of being replaced by a new one.
        if (m_blankId.empty())
            m_blankId = split::newLineId();
        lines.push_back({m_blankId, {}, {}});
    } else {
        // Real lines have arrived, so a later return to an empty split starts a blank line with a
        // new id.
        m_blankId.clear();
    }
    m_display = std::move(lines);
    refresh();
}

// Null when the transaction amount has no value in cents. The sign of the amount is dropped: a
// total of -5000 cents with lines of 3000 and 1500 leaves 500, while lines adding up to 6000 leave
// -1000.
std::optional<std::int64_t> InboxSplitEditorModel::remainingCents() const
{
    const std::optional<std::int64_t> total = split::centsFromAmount(m_amount);
    if (!total)
        return std::nullopt;
    // |total| < 2^63 and the sum is not negative, so the difference cannot overflow.
    return std::llabs(*total) - linesCents(m_display, std::nullopt);
}

std::vector<records::BudgetCategory> InboxSplitEditorModel::availableCategories(int index) const
{
    std::set<std::string_view> used;
    std::string_view own;
    for (std::size_t i = 0; i < m_display.size(); ++i) {
        if (int(i) == index)
            own = m_display[i].categoryId;
        else if (!m_display[i].categoryId.empty())
            used.insert(m_display[i].categoryId);
    }
    std::vector<records::BudgetCategory> offered;
    for (const records::BudgetCategory &category : m_categories) {
        if (category.id == own || used.empty() || !used.contains(category.id.view()))
            offered.push_back(category);
    }
    return offered;
}

QString InboxSplitEditorModel::title() const
{
    return SplitTr::tr("Category allocation");
}

QString InboxSplitEditorModel::infoText() const
{
    return SplitTr::tr("Allocations divide budget categories only. Household shares are unchanged.");
}

QString InboxSplitEditorModel::infoAccessibleName() const
{
    return SplitTr::tr("Category allocation information");
}

QString InboxSplitEditorModel::amountPrompt() const
{
    return SplitTr::tr("0.00");
}

QString InboxSplitEditorModel::addTitle() const
{
    return SplitTr::tr("Add category");
}

QString InboxSplitEditorModel::limitNote() const
{
    return SplitTr::tr("%1 category limit").arg(split::kMaxLines);
}

bool InboxSplitEditorModel::showsRemaining() const
{
    return m_display.size() >= 2 && remainingCents().has_value();
}

QString InboxSplitEditorModel::remainingText() const
{
    const std::optional<std::int64_t> remaining = remainingCents();
    return remaining ? SplitTr::tr("Remaining %1").arg(ui::MoneyText::full(double(*remaining) / 100.0)) : QString();
}

bool InboxSplitEditorModel::isBalanced() const
{
    // A null remainder doesn't equal 0, so an amount without a value in cents never counts as
    // balanced.
    return remainingCents() == 0;
}

listmodel::KeyedListModel *InboxSplitEditorModel::lines() const
{
    return m_rows;
}

void InboxSplitEditorModel::refresh()
{
    std::vector<InboxSplitLineRow> rows;
    for (std::size_t i = 0; i < m_display.size(); ++i) {
        const CategoryLineDraft &line = m_display[i];
        // Stays null when the line has no category or its id isn't among m_categories; the row
        // then shows the "Select category" prompt, while the draft keeps its id.
        const records::BudgetCategory *chosen = nullptr;
        for (const records::BudgetCategory &category : m_categories) {
            if (category.id == line.categoryId) {
                chosen = &category;
                break;
            }
        }
        // Rows are numbered from 1 for display and accessible names, while the editing methods
        // take indexes from 0.
        const int number = int(i) + 1;
        rows.push_back({QString::fromStdString(line.id), number,
                        chosen ? qstr(chosen->name) : SplitTr::tr("Select category"), chosen != nullptr,
                        chosen && chosen->icon ? qstr(*chosen->icon) : QString(),
                        chosen && chosen->color ? qstr(*chosen->color) : QString(), QString::fromStdString(line.amount),
                        m_display.size() > 1, SplitTr::tr("Allocation amount for category line %1").arg(number),
                        SplitTr::tr("Remove category line %1").arg(number)});
    }
    m_rows->setRows(std::move(rows));
    Q_EMIT figuresChanged();
}

void InboxSplitEditorModel::pickCategory(int index, const QString &categoryId)
{
    if (!validIndex(index))
        return;
    std::vector<CategoryLineDraft> lines = m_display;
    CategoryLineDraft &line = lines[std::size_t(index)];
    line.categoryId = categoryId.toStdString();
    const std::optional<std::int64_t> total = split::centsFromAmount(m_amount);
    // Picking a category for a line with no amount also fills in what the other lines leave: with
    // a total of 5000 cents and 3000 on another line, it gets 2000. An amount already typed is
    // kept, and nothing is filled in when less than one cent is left.
    if (total && line.amount.empty()) {
        const std::int64_t left = std::llabs(*total) - linesCents(lines, std::size_t(index));
        if (left >= 1)
            line.amount = split::centsText(left);
    }
    Q_EMIT linesEdited(lines);
}

void InboxSplitEditorModel::setAmount(int index, const QString &text)
{
    // Unchanged text emits nothing, so a view writing back the text it was given causes no further
    // edit.
    if (!validIndex(index) || m_display[std::size_t(index)].amount == text.toStdString())
        return;
    std::vector<CategoryLineDraft> lines = m_display;
    lines[std::size_t(index)].amount = text.toStdString();
    Q_EMIT linesEdited(lines);
}

void InboxSplitEditorModel::removeLine(int index)
{
    // The last line can't be removed, matching the canRemove value set in refresh.
    if (!validIndex(index) || m_display.size() < 2)
        return;
    std::vector<CategoryLineDraft> lines = m_display;
    lines.erase(lines.begin() + index);
    Q_EMIT linesEdited(lines);
}

void InboxSplitEditorModel::addLine()
{
    if (!canAddLine())
        return;
    std::vector<CategoryLineDraft> lines = m_display;
    // The new line needs an id of its own because the rows are keyed by it; category and amount
    // start empty.
    lines.push_back({split::newLineId(), {}, {}});
    Q_EMIT linesEdited(lines);
}

transactions::CategoryPickerModel *InboxSplitEditorModel::makePicker(int index)
{
    if (!validIndex(index))
        return nullptr;
    // The view may still read the last one in this turn.
    if (m_picker)
        m_picker->deleteLater();
    transactions::CategoryPickerModel::Options options;
    options.selectedId = QString::fromStdString(m_display[std::size_t(index)].categoryId);
    // The picker gets the categories available at this moment, so a later change to the lines
    // doesn't alter its list; calling this again builds a new one. It is a child of this model.
    m_picker = new transactions::CategoryPickerModel(
        transactions::CategoryPickerGroup::build(availableCategories(index), m_groups), options, this);
    // The index is captured when the picker is made; pickCategory checks it again, since there may
    // be fewer lines by the time a choice arrives.
    connect(m_picker, &transactions::CategoryPickerModel::categorySelected, this,
            [this, index](const QString &categoryId) { pickCategory(index, categoryId); });
    connect(m_picker, &transactions::CategoryPickerModel::newCategoryRequested, this,
            [this, index](const QString &prefill) { Q_EMIT newCategoryRequested(index, prefill); });
    return m_picker;
}

} // namespace fenlark::inbox
