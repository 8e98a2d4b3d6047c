/*
 * Turns series inputs and a shared context into display rows for a keyed list model, and makes the
 * category picker for a row. `setInputs` and `setContext` each ignore an equal value and otherwise
 * rebuild the rows through `refresh`, so the rows reflect the latest of both. A category chosen in
 * the picker is only reported by `categoryPicked`; the row itself changes when new inputs come in.
 */
#include "features/recurring/treemap/page/RecurringSeriesRowsModel.h"

#include "backend/records/QtText.h"
#include "features/recurring/rules/RecurringKinds.h"
#include "features/recurring/treemap/rules/RecurringRowRules.h"
#include "features/ledgerkit/picker/rules/CategoryPickerGroup.h"
#include "features/ledgerkit/picker/page/CategoryPickerModel.h"

#include <QCoreApplication>
#include <QVariantList>
#include <QVariantMap>

namespace fenlark::recurring::treemap {

namespace {

// Gives `tr` its translation context; the texts are looked up under this name, so changing it
// would drop their translations.
struct RowsTr
{
    Q_DECLARE_TR_FUNCTIONS(RecurringSeriesRow)
};

// Wraps each badge in a map so that QML can read its fields by name; the tone travels as a plain
// int. No badges give an empty list.
QVariantList badgeValues(const std::vector<RowBadge> &badges)
{
    QVariantList list;
    for (const RowBadge &badge : badges)
        list.append(QVariantMap{{QStringLiteral("text"), badge.text},
                                {QStringLiteral("tone"), int(badge.tone)},
                                {QStringLiteral("lucide"), badge.lucide},
                                {QStringLiteral("flipsIcon"), badge.flipsIcon},
                                {QStringLiteral("tooltip"), badge.tooltip},
                                {QStringLiteral("isDrift"), badge.isDrift}});
    return list;
}

// These names are what the delegates bind to, so renaming one here means renaming it in the view
// as well.
listmodel::KeyedList<SeriesRow>::Roles seriesRowRoles()
{
    using listmodel::field;
    using R = SeriesRow;
    return {{"seriesId", field<&R::key>},
            {"title", field<&R::title>},
            {"meta", field<&R::meta>},
            {"metaIsStale", field<&R::metaIsStale>},
            {"amountText", field<&R::amountText>},
            {"amountIsPositive", field<&R::amountIsPositive>},
            {"perMonthText", field<&R::perMonthText>},
            {"badges", field<&R::badges>},
            {"glyphHasCategory", field<&R::glyphHasCategory>},
            {"glyphEmoji", field<&R::glyphEmoji>},
            {"glyphColor", field<&R::glyphColor>},
            {"glyphLucide", field<&R::glyphLucide>},
            {"kindTint", field<&R::kindTint>},
            {"chipName", field<&R::chipName>},
            {"chipHasCategory", field<&R::chipHasCategory>},
            {"chipIcon", field<&R::chipIcon>},
            {"chipDotColor", field<&R::chipDotColor>},
            {"chipAccessibleName", field<&R::chipAccessibleName>},
            {"linkAccessibleName", field<&R::linkAccessibleName>},
            {"editAccessibleName", field<&R::editAccessibleName>},
            {"stopAccessibleName", field<&R::stopAccessibleName>},
            {"isSelected", field<&R::isSelected>},
            {"showsDivider", field<&R::showsDivider>}};
}

} // namespace

RecurringSeriesRowsModel::RecurringSeriesRowsModel(QObject *parent)
    : QObject(parent)
    , m_rows(seriesRowRoles(), this)
{
}

RecurringSeriesRowsModel::~RecurringSeriesRowsModel() = default;

// Builds one row from its arguments alone, without touching the model's state. The values are
// listed by position and must follow the order of the fields in `SeriesRow`: two neighbouring
// strings swapped by mistake would still compile and show up in each other's place.
SeriesRow RecurringSeriesRowsModel::seriesRow(const SeriesRowInput &input, const SeriesRowContext &context)
{
    const records::RecurringSeriesItem &item = input.item;
    // The capped name serves both the title and the accessible names of the link, edit and stop
    // actions, so they agree.
    const QString name = row::cappedName(item.displayName);
    const RowMeta meta = row::meta(item, input.isStale, context.todayKey);
    const RowAmount amount = row::amount(item);
    const RecurringKind kind = recurringKind(item.kind);
    // The kind's icon is passed along with the optional category, so the glyph can be chosen with
    // or without one.
    const RowGlyph glyph = row::glyph(input.category, kind.lucide);
    const RowChip chip = row::chip(item, input.category);
    return {records::qstr(item.id),
            name,
            meta.text,
            meta.isStale,
            amount.text,
            amount.isPositive,
            row::perMonthText(item, input.shareText).value_or(QString()),
            badgeValues(row::statusBadges(item)),
            glyph.hasCategory,
            glyph.emoji,
            glyph.color,
            glyph.lucide,
            int(kind.tint),
            chip.name,
            chip.hasCategory,
            chip.icon,
            chip.dotColor,
            chip.accessibleName,
            row::linkAccessibleName(name),
            row::editAccessibleName(name),
            row::stopAccessibleName(name),
            input.isSelected,
            input.showsDivider};
}

void RecurringSeriesRowsModel::setContext(SeriesRowContext context)
{
    if (context == m_context)
        return;
    // Compared before the move below replaces the old context; afterwards both sides could no
    // longer be told apart.
    const bool editable = context.canEdit != m_context.canEdit;
    m_context = std::move(context);
    refresh();
    // Emitted after the context is stored and the rows are rebuilt, so a listener reads the new
    // state. A context that differs only in its day key, for example, rebuilds the rows without
    // this signal.
    if (editable)
        Q_EMIT canEditChanged();
}

void RecurringSeriesRowsModel::setInputs(std::vector<SeriesRowInput> rows)
{
    if (rows == m_inputs)
        return;
    m_inputs = std::move(rows);
    refresh();
}

// Makes one row per input in the same order, so a row's index in the list is also its index in
// `m_inputs`. `makePicker` depends on that.
void RecurringSeriesRowsModel::refresh()
{
    std::vector<SeriesRow> rows;
    rows.reserve(m_inputs.size());
    for (const SeriesRowInput &input : m_inputs)
        rows.push_back(seriesRow(input, m_context));
    m_rows.setRows(std::move(rows));
}

QString RecurringSeriesRowsModel::linkLabel() const
{
    return RowsTr::tr("Link transactions");
}

QString RecurringSeriesRowsModel::editLabel() const
{
    return RowsTr::tr("Edit");
}

QString RecurringSeriesRowsModel::stopLabel() const
{
    return RowsTr::tr("Stop tracking");
}

// Makes a picker for the row at this index, with the series' current category selected. The result
// is null when editing is not allowed or the index is out of range: with two rows, 0 and 1 work
// while -1 and 2 give null.
transactions::CategoryPickerModel *RecurringSeriesRowsModel::makePicker(int row)
{
    if (row < 0 || row >= int(m_inputs.size()) || !m_context.canEdit)
        return nullptr;
    const records::RecurringSeriesItem &item = m_inputs[std::size_t(row)].item;
    // One picker is kept at a time. The previous one is deleted through the event loop, since this
    // call may come while one of its signals is still being handled.
    if (m_picker)
        m_picker->deleteLater();
    transactions::CategoryPickerModel::Options options;
    // A series without a category opens the picker with an empty selected id.
    options.selectedId = item.categoryId ? records::qstr(*item.categoryId) : QString();
    options.offersNewCategory = false;
    // Parented to this model, which therefore deletes the picker at the latest when it goes
    // itself.
    m_picker = new transactions::CategoryPickerModel(
        transactions::CategoryPickerGroup::build(m_context.pickable, m_context.categoryGroups), options, this);
    // The id is copied because `item` refers into `m_inputs`, which `setInputs` may replace while
    // the picker is still open.
    const QString seriesId = records::qstr(item.id);
    connect(m_picker, &transactions::CategoryPickerModel::categorySelected, this,
            [this, seriesId](const QString &categoryId) { Q_EMIT categoryPicked(seriesId, categoryId); });
    return m_picker;
}

} // namespace fenlark::recurring::treemap
