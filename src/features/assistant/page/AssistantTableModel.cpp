/*
 * Turns a decoded reply table into the rows a card shows. The constructor sets up a keyed list
 * once; update() then keeps a copy of each new table, asks the table rules for the texts of its
 * rows and replaces the list's contents. Title, subtitle and footnote are read from that same
 * copy.
 */
#include "features/assistant/page/AssistantTableModel.h"

#include "features/assistant/rules/ReplyTableRules.h"

namespace fenlark::assistant {

AssistantTableModel::AssistantTableModel(QObject *parent)
    : QObject(parent)
{
    using listmodel::field;
    using Row = AssistantTableRow;
    m_rows = std::make_unique<listmodel::KeyedList<Row>>(
        listmodel::KeyedList<Row>::Roles{{"key", field<&Row::key>},
                                         {"primary", field<&Row::primary>},
                                         {"value", field<&Row::value>},
                                         {"detail", field<&Row::detail>},
                                         {"path", field<&Row::path>},
                                         {"opens", field<&Row::opens>},
                                         {"dividerAbove", field<&Row::dividerAbove>},
                                         {"accessibleName", field<&Row::accessibleName>}},
        this);
}

AssistantTableModel::~AssistantTableModel() = default;

QString AssistantTableModel::emptyText() const
{
    return table::emptyText();
}

void AssistantTableModel::update(const AssistantTable &source)
{
    // `m_filled` lets the first table through even when it equals a default-constructed one; later
    // an equal table touches no row and sends no signal.
    if (m_filled && source == m_table)
        return;
    m_filled = true;
    m_table = source;
    std::vector<AssistantTableRow> rows;
    for (std::size_t i = 0; i < m_table.rows.size(); ++i) {
        const auto &row = m_table.rows[i];
        const table::RowTexts texts = table::rowTexts(m_table, row);
        // The key is the row's position, so the first row is "0" and has no divider above it. The
        // values must follow the member order of AssistantTableRow.
        rows.push_back({QString::number(i), texts.primary, texts.value, texts.detail.value_or(QString()),
                        row.path ? QString::fromStdString(*row.path) : QString(), row.path.has_value(), i > 0,
                        texts.accessibleName});
    }
    m_rows->setRows(std::move(rows));
    Q_EMIT changed();
}

} // namespace fenlark::assistant
