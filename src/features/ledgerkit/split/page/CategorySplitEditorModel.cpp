/*
 * Edits how a transaction is split over categories, keeping the line drafts as the one source and
 * deriving rows, status and picker from them. An edit that goes through rebuilds the rows and then
 * tells the owner, while drafts set from outside rebuild the rows without that signal. The picker
 * belongs to one line at a time, named by its id, and an empty id means it is closed. Disabling
 * blocks edits and opening the picker, but neither new data from the owner nor closing.
 */
#include "features/ledgerkit/split/page/CategorySplitEditorModel.h"

#include "backend/records/BudgetCategory.h"
#include "platform/listmodel/KeyedList.h"
#include "ui/kit/ColorMath.h"

#include <QCoreApplication>

namespace fenlark::transactions {

using listmodel::field;

// One drawn line: what its category button, amount field and remove button show.
struct SplitLineRow
{
    std::string id;
    QString categoryName; // empty: "Select category"
    QString badgeColor;   // "#rrggbb", empty for the accent colour
    QString icon;
    QString amount;
    int number = 1;
    bool canRemove = false;

    bool operator==(const SplitLineRow &) const = default;
};

// One category offered by the picker.
struct SplitCategoryRow
{
    std::string id;
    QString name;
    QString badgeColor;
    QString icon;
    bool isChosen = false;

    bool operator==(const SplitCategoryRow &) const = default;
};

namespace {

QString badgeColorOf(const records::BudgetCategory &category)
{
    // A missing colour and one that cannot be read both give the empty text that stands for the
    // accent colour.
    if (!category.color)
        return {};
    const std::optional<QColor> color = ui::kit::colorFromHex(QString::fromStdString(*category.color));
    return color ? color->name() : QString();
}

} // namespace

struct CategorySplitEditorModel::Models
{
    // hasCategory and the three labels are computed from the row when read. The labels use the
    // row's number, so the second line is announced as "Category for allocation 2".
    listmodel::KeyedList<SplitLineRow> lines{
        {{"lineId", field<&SplitLineRow::id>},
         {"categoryName", field<&SplitLineRow::categoryName>},
         {"hasCategory", [](const SplitLineRow &r) { return QVariant(!r.categoryName.isEmpty()); }},
         {"badgeColor", field<&SplitLineRow::badgeColor>},
         {"icon", field<&SplitLineRow::icon>},
         {"amount", field<&SplitLineRow::amount>},
         {"categoryLabel",
          [](const SplitLineRow &r) { return QVariant(QCoreApplication::translate("CategorySplit", "Category for allocation %1").arg(r.number)); }},
         {"amountLabel",
          [](const SplitLineRow &r) { return QVariant(QCoreApplication::translate("CategorySplit", "Allocation amount for category line %1").arg(r.number)); }},
         {"removeLabel", [](const SplitLineRow &r) { return QVariant(QCoreApplication::translate("CategorySplit", "Remove category line %1").arg(r.number)); }},
         {"canRemove", field<&SplitLineRow::canRemove>}},
        [](const SplitLineRow &r) -> listmodel::ListKey { return r.id; }};
    listmodel::KeyedList<SplitCategoryRow> picker{
        {{"categoryId", field<&SplitCategoryRow::id>},
         {"name", field<&SplitCategoryRow::name>},
         {"badgeColor", field<&SplitCategoryRow::badgeColor>},
         {"icon", field<&SplitCategoryRow::icon>},
         {"isChosen", field<&SplitCategoryRow::isChosen>}},
        [](const SplitCategoryRow &r) -> listmodel::ListKey { return r.id; }};
};

CategorySplitEditorModel::CategorySplitEditorModel(QObject *parent)
    : QObject(parent)
    , m_models(std::make_unique<Models>())
{
}

// Placed after the definition of Models, which must be complete where the unique_ptr deletes it.
CategorySplitEditorModel::~CategorySplitEditorModel() = default;

QAbstractItemModel *CategorySplitEditorModel::linesModel() const
{
    return &m_models->lines;
}

QAbstractItemModel *CategorySplitEditorModel::pickerModel() const
{
    return &m_models->picker;
}

listmodel::KeyedListModel *CategorySplitEditorModel::linesObject() const
{
    return &m_models->lines;
}

listmodel::KeyedListModel *CategorySplitEditorModel::pickerObject() const
{
    return &m_models->picker;
}

void CategorySplitEditorModel::setLineDrafts(std::vector<CategoryLineDraft> lines)
{
    // Equal drafts stop here, so an owner that hands back the same lines causes no rebuild and no
    // signals.
    if (lines == m_lines)
        return;
    m_lines = std::move(lines);
    refresh();
}

void CategorySplitEditorModel::setCategories(std::vector<records::BudgetCategory> categories)
{
    // Rows hold copies of names, colours and icons, so a new list needs a rebuild even when the
    // lines are the same.
    m_categories = std::move(categories);
    refresh();
}

void CategorySplitEditorModel::setTransactionAmount(double amount)
{
    if (amount == m_amount)
        return;
    // No row shows the transaction's amount, so just the status is announced. The amount is also
    // passed on when a category is chosen.
    m_amount = amount;
    Q_EMIT statusChanged();
}

void CategorySplitEditorModel::setDisabled(bool disabled)
{
    if (disabled == m_disabled)
        return;
    m_disabled = disabled;
    Q_EMIT disabledChanged();
}

bool CategorySplitEditorModel::hasStatus() const
{
    // Without a value there is no remainder to report; the status texts are then empty and
    // isBalanced() is false.
    return split::remainingCents(m_lines, m_amount).has_value();
}

QString CategorySplitEditorModel::statusText() const
{
    const auto remaining = split::remainingCents(m_lines, m_amount);
    return remaining ? QString::fromStdString(split::allocationStatus(*remaining).text) : QString();
}

QString CategorySplitEditorModel::statusSpokenText() const
{
    const auto remaining = split::remainingCents(m_lines, m_amount);
    return remaining ? QString::fromStdString(split::allocationStatus(*remaining).spokenText) : QString();
}

bool CategorySplitEditorModel::isBalanced() const
{
    const auto remaining = split::remainingCents(m_lines, m_amount);
    return remaining && split::allocationStatus(*remaining).isBalanced;
}

bool CategorySplitEditorModel::canAddLine() const
{
    return !m_disabled && m_lines.size() < split::kMaxLines;
}

QString CategorySplitEditorModel::addLineText() const
{
    // Goes by the count alone, so a disabled editor below the limit still reads "Add category".
    return m_lines.size() < split::kMaxLines ? tr("Add category") : tr("%1 category limit").arg(split::kMaxLines);
}

// Empty both when the picker's line is not found and when that line has no category yet.
QString CategorySplitEditorModel::pickerCategoryId() const
{
    for (const CategoryLineDraft &line : m_lines) {
        if (line.id == m_pickerLineId)
            return QString::fromStdString(line.categoryId);
    }
    return {};
}

void CategorySplitEditorModel::addLine()
{
    // The split function's result decides: when it returns false, nothing is rebuilt and the owner
    // hears nothing.
    if (!m_disabled && split::addLine(m_lines))
        edited();
}

void CategorySplitEditorModel::removeLine(const QString &lineId)
{
    if (!m_disabled && split::removeLine(m_lines, lineId.toStdString()))
        edited();
}

void CategorySplitEditorModel::setAmount(const QString &lineId, const QString &text)
{
    if (m_disabled)
        return;
    const std::string id = lineId.toStdString();
    for (CategoryLineDraft &line : m_lines) {
        if (line.id != id)
            continue;
        const std::string typed = text.toStdString();
        // Unchanged text is not an edit, so a field that writes its value back starts no new
        // round. Text is kept as typed: "12." stays "12." in the draft.
        if (line.amount == typed)
            return;
        line.amount = typed;
        edited();
        return;
    }
}

void CategorySplitEditorModel::openPicker(const QString &lineId)
{
    if (m_disabled)
        return;
    // Set before the refresh, which reads it to find the line and its present category.
    m_pickerLineId = lineId.toStdString();
    refreshPicker();
    Q_EMIT pickerChanged();
}

void CategorySplitEditorModel::closePicker()
{
    // Already closed, so there is nothing to announce.
    if (m_pickerLineId.empty())
        return;
    m_pickerLineId.clear();
    refreshPicker();
    Q_EMIT pickerChanged();
}

void CategorySplitEditorModel::choosePickerCategory(const QString &categoryId)
{
    // Copied first, because closePicker() clears m_pickerLineId and the choice would lose its
    // line. The picker closes even if the choice is then refused.
    const std::string lineId = m_pickerLineId;
    closePicker();
    if (!m_disabled && split::selectCategory(m_lines, lineId, categoryId.toStdString(), m_amount))
        edited();
}

void CategorySplitEditorModel::edited()
{
    // The rows are rebuilt before linesEdited(), so a listener that reads the models finds the
    // edit in them.
    refresh();
    Q_EMIT linesEdited();
}

// Builds one row per draft, then the picker, and signals after both, so listeners find the two
// models in step with m_lines.
void CategorySplitEditorModel::refresh()
{
    std::vector<SplitLineRow> rows;
    rows.reserve(m_lines.size());
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const CategoryLineDraft &line = m_lines[i];
        SplitLineRow row;
        row.id = line.id;
        row.amount = QString::fromStdString(line.amount);
        row.number = int(i + 1);
        // A lone line cannot be removed; with two lines, both can.
        row.canRemove = m_lines.size() > 1;
        // Without a match, as for a line with no category or with one missing from the list, the
        // name stays empty and hasCategory reads false.
        for (const records::BudgetCategory &category : m_categories) {
            if (category.id == line.categoryId) {
                row.categoryName = QString::fromStdString(category.name);
                row.badgeColor = badgeColorOf(category);
                row.icon = QString::fromStdString(category.icon.value_or(std::string()));
                break;
            }
        }
        rows.push_back(std::move(row));
    }
    m_models->lines.setRows(std::move(rows));
    // The lines take part in what the picker offers, so a changed line can change its list too.
    refreshPicker();
    Q_EMIT linesChanged();
    Q_EMIT statusChanged();
    Q_EMIT pickerChanged();
}

// Sends no pickerChanged() itself; its callers do that afterwards. While the picker is closed the
// list is set to empty.
void CategorySplitEditorModel::refreshPicker()
{
    std::vector<SplitCategoryRow> rows;
    if (!m_pickerLineId.empty()) {
        const std::string chosen = pickerCategoryId().toStdString();
        // The results are positions in m_categories, so they hold just as long as that list is
        // unchanged and are used at once.
        for (std::size_t index : split::availableCategories(m_lines, m_pickerLineId, m_categories)) {
            const records::BudgetCategory &category = m_categories[index];
            rows.push_back({category.id, QString::fromStdString(category.name), badgeColorOf(category),
                            QString::fromStdString(category.icon.value_or(std::string())), category.id == chosen});
        }
    }
    m_models->picker.setRows(std::move(rows));
}

} // namespace fenlark::transactions
