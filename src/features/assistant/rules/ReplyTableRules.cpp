/*
 * Flattens one reply table row into the texts a list line shows and a screen reader speaks,
 * choosing cells by each column's role. Cells are matched to columns by position through cellAt,
 * which gives an empty string where a row is shorter than the column list.
 */
#include "features/assistant/rules/ReplyTableRules.h"

#include <QCoreApplication>
#include <QStringList>

namespace fenlark::assistant::table {

namespace {
struct ReplyTableRulesTexts
{
    Q_DECLARE_TR_FUNCTIONS(AssistantReplyTable)
};

QString cellAt(const AssistantTable::Row &row, std::size_t index)
{
    return index < row.cells.size() ? QString::fromStdString(row.cells[index]) : QString();
}
} // namespace

RowTexts rowTexts(const AssistantTable &table, const AssistantTable::Row &row)
{
    RowTexts texts;
    std::optional<std::size_t> primary;
    QStringList values;
    QStringList details;
    QStringList spoken;
    for (std::size_t j = 0; j < table.columns.size(); ++j) {
        const auto &column = table.columns[j];
        // Only the first primary column counts; a second one matches no branch and is heard only
        // in the accessible name.
        if (column.role == "primary" && !primary)
            primary = j;
        else if (column.role == "value")
            values.append(cellAt(row, j));
        else if (column.role == "detail" && !cellAt(row, j).isEmpty())
            details.append(cellAt(row, j));
        spoken.append(QString::fromStdString(column.label) + QLatin1Char(' ') + cellAt(row, j));
    }
    // Without a primary column the first cell stands in.
    texts.primary = cellAt(row, primary.value_or(0));
    texts.value = values.join(QStringLiteral(" \u00B7 "));
    if (!details.isEmpty())
        texts.detail = details.join(QStringLiteral(" \u00B7 "));
    texts.accessibleName = spoken.join(QStringLiteral(", "));
    return texts;
}

QString emptyText()
{
    return ReplyTableRulesTexts::tr("These rows are from an account you can no longer see.");
}

} // namespace fenlark::assistant::table
