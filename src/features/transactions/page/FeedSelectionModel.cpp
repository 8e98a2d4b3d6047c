#include "features/transactions/page/FeedSelectionModel.h"

#include "ui/kit/ColorMath.h"

#include <QColor>
#include <QCoreApplication>
#include <QStringList>

namespace fenlark::transactions {

namespace {

QString selectionTr(const char *text)
{
    return QCoreApplication::translate("TransactionRow", text);
}

} // namespace

FeedSelectionModel::FeedSelectionModel(QObject *parent)
    : QIdentityProxyModel(parent)
{
}

int FeedSelectionModel::sourceRole(const char *name) const
{
    const QAbstractItemModel *source = sourceModel();
    return source ? source->roleNames().key(name, -1) : -1;
}

QString FeedSelectionModel::entryId(const QModelIndex &index) const
{
    return QIdentityProxyModel::data(index, sourceRole("entryId")).toString();
}

void FeedSelectionModel::setSourceModel(QAbstractItemModel *source)
{
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    QIdentityProxyModel::setSourceModel(source);
    m_monthRowsValid = false;
    if (!source)
        return;
    const auto invalidate = [this] {
        m_monthRowsValid = false;
        ++m_revision;
        Q_EMIT revisionChanged();
    };
    connect(source, &QAbstractItemModel::dataChanged, this, [this] {
        ++m_revision;
        Q_EMIT revisionChanged();
    });
    connect(source, &QAbstractItemModel::modelReset, this, invalidate);
    connect(source, &QAbstractItemModel::rowsInserted, this, invalidate);
    connect(source, &QAbstractItemModel::rowsRemoved, this, invalidate);
    connect(source, &QAbstractItemModel::rowsMoved, this, invalidate);
    connect(source, &QAbstractItemModel::layoutChanged, this, invalidate);
}

const std::vector<int> &FeedSelectionModel::monthRows() const
{
    if (m_monthRowsValid)
        return m_monthRows;
    const int kindRole = sourceRole("kind");
    const int count = rowCount();
    m_monthRows.assign(static_cast<std::size_t>(count), -1);
    m_headerRows.clear();
    int current = -1;
    for (int row = 0; row < count; ++row) {
        if (QIdentityProxyModel::data(index(row, 0), kindRole).toInt() == 0) {
            current = row;
            m_headerRows.push_back(row);
        }
        m_monthRows[static_cast<std::size_t>(row)] = current;
    }
    m_monthRowsValid = true;
    return m_monthRows;
}

QVariantMap FeedSelectionModel::monthTexts(const QString &monthKey) const
{
    const QVariantMap none{{QStringLiteral("label"), QString()},      {QStringLiteral("incomeText"), QString()},
                           {QStringLiteral("outflowText"), QString()}, {QStringLiteral("netText"), QString()},
                           {QStringLiteral("scopeNote"), QString()},   {QStringLiteral("isFirst"), true}};
    monthRows();
    int monthRow = -1;
    for (int header : m_headerRows)
        if (entryId(index(header, 0)) == monthKey) {
            monthRow = header;
            break;
        }
    if (monthRow < 0)
        return none;
    const QModelIndex at = index(monthRow, 0);
    const auto text = [&](const char *name) {
        return QIdentityProxyModel::data(at, sourceRole(name)).toString();
    };
    return {{QStringLiteral("label"), text("label")},
            {QStringLiteral("incomeText"), text("incomeText")},
            {QStringLiteral("outflowText"), text("outflowText")},
            {QStringLiteral("netText"), text("netText")},
            {QStringLiteral("scopeNote"), text("scopeNote")},
            {QStringLiteral("isFirst"), monthRow == m_headerRows.front()}};
}

QVariant FeedSelectionModel::data(const QModelIndex &index, int role) const
{
    if (role < EntryKindRole || role > MonthKeyRole)
        return QIdentityProxyModel::data(index, role);
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == MonthKeyRole) {
        const std::vector<int> &months = monthRows();
        const auto row = static_cast<std::size_t>(index.row());
        return row < months.size() && months[row] >= 0 ? entryId(this->index(months[row], 0)) : QString();
    }
    const auto source = [&](const char *name) { return QIdentityProxyModel::data(index, sourceRole(name)); };
    const int kind = source("kind").toInt(); // month header, day header, row
    const bool isRow = kind == 2;
    switch (role) {
    case EntryKindRole:
        return kind == 0 ? QStringLiteral("month") : (isRow ? QStringLiteral("row") : QStringLiteral("day"));
    case SelectedRole: return isRow && m_selected.count(entryId(index).toStdString()) > 0;
    case OpenQuestionRole: return isRow && m_openQuestions.count(entryId(index).toStdString()) > 0;
    case AccessibleTitleRole: {
        if (!isRow)
            return source("label");
        QStringList parts{source("title").toString()};
        if (source("isPending").toBool())
            parts << selectionTr("pending");
        if (m_openQuestions.count(entryId(index).toStdString()))
            parts << selectionTr("open question");
        parts << source("accountName").toString();
        return parts.join(QStringLiteral(", "));
    }
    case RowValuesRole: {
        if (!isRow)
            return QVariantMap();
        QVariantList pills;
        QStringList names;
        for (const QVariant &value : source("pills").toList()) {
            const QVariantMap pill = value.toMap();
            pills.append(QVariantMap{{QStringLiteral("id"), pill.value(QStringLiteral("id"))},
                                     {QStringLiteral("name"), pill.value(QStringLiteral("name"))},
                                     {QStringLiteral("icon"), pill.value(QStringLiteral("icon"))},
                                     {QStringLiteral("text"), pill.value(QStringLiteral("textColor"))},
                                     {QStringLiteral("fill"), pill.value(QStringLiteral("fillColor"))},
                                     {QStringLiteral("border"), pill.value(QStringLiteral("borderColor"))},
                                     {QStringLiteral("dot"), pill.value(QStringLiteral("dotColor"))}});
            names << pill.value(QStringLiteral("name")).toString();
        }
        QVariantList tags;
        for (const QVariant &value : source("tags").toList()) {
            const QVariantMap tag = value.toMap();
            const auto color = ui::kit::colorFromHex(tag.value(QStringLiteral("color")).toString());
            tags.append(QVariantMap{{QStringLiteral("id"), tag.value(QStringLiteral("id"))},
                                    {QStringLiteral("name"), tag.value(QStringLiteral("name"))},
                                    {QStringLiteral("color"), color.value_or(QColor(0x8E, 0x8E, 0x93))}});
        }
        const int extra = source("extraTagCount").toInt();
        return QVariantMap{
            {QStringLiteral("title"), source("title")},
            {QStringLiteral("isPending"), source("isPending")},
            {QStringLiteral("accountName"), source("accountName")},
            {QStringLiteral("tags"), tags},
            {QStringLiteral("extraTagText"), extra >= 1 ? QStringLiteral("+%1").arg(extra) : QString()},
            {QStringLiteral("pills"), pills},
            {QStringLiteral("isSplit"), source("isSplit")},
            {QStringLiteral("isTransfer"), source("isTransfer")},
            {QStringLiteral("isLinked"), source("isLinked")},
            {QStringLiteral("amountText"), source("amountText")},
            {QStringLiteral("isInflow"), source("isInflow")},
            {QStringLiteral("chipAccessibleName"), selectionTr("Category: %1. Change category").arg(names.value(0))},
            {QStringLiteral("splitAccessibleName"), names.join(QStringLiteral(", "))},
        };
    }
    default: return {};
    }
}

QHash<int, QByteArray> FeedSelectionModel::roleNames() const
{
    QHash<int, QByteArray> names = QIdentityProxyModel::roleNames();
    names.insert(EntryKindRole, "entryKind");
    names.insert(SelectedRole, "isSelected");
    names.insert(OpenQuestionRole, "hasOpenQuestion");
    names.insert(AccessibleTitleRole, "accessibleTitle");
    names.insert(RowValuesRole, "row");
    names.insert(MonthKeyRole, "monthKey");
    return names;
}

void FeedSelectionModel::flagsChanged(int role)
{
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {role, AccessibleTitleRole});
}

void FeedSelectionModel::setSelection(const std::set<std::string> &selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    flagsChanged(SelectedRole);
}

void FeedSelectionModel::setOpenQuestions(const std::set<std::string> &ids)
{
    if (ids == m_openQuestions)
        return;
    m_openQuestions = ids;
    flagsChanged(OpenQuestionRole);
}

} // namespace fenlark::transactions
