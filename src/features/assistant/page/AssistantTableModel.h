/*
 * Presents one reply table to QML. The owner calls update() with a table, the getters convert from
 * the stored copy on each read, and a single changed() tells bindings to read the title, subtitle,
 * footnote and hasRows again.
 */
#pragma once

#include "features/assistant/records/AssistantReplyParts.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace fenlark::assistant {

struct AssistantTableRow
{
    // The row's position in its table as text, so it identifies a place and not a record.
    QString key;
    QString primary;
    QString value;
    QString detail;
    // Empty when the row has no path; `opens` carries that fact, so a present but empty path still
    // counts as one.
    QString path;
    bool opens = false;
    bool dividerAbove = false;
    QString accessibleName;
    bool operator==(const AssistantTableRow &) const = default;
};

// A table of a reply as its card draws it: one line per row; a row with a path opens it.
class AssistantTableModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the assistant panel")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed FINAL)
    Q_PROPERTY(QString footnote READ footnote NOTIFY changed FINAL)
    Q_PROPERTY(bool hasRows READ hasRows NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)

public:
    explicit AssistantTableModel(QObject *parent = nullptr);
    ~AssistantTableModel() override;

    void update(const AssistantTable &table);

    QString title() const { return QString::fromStdString(m_table.title); }
    QString subtitle() const { return QString::fromStdString(m_table.subtitle); }
    QString footnote() const { return m_table.footnote ? QString::fromStdString(*m_table.footnote) : QString(); }
    bool hasRows() const { return !m_table.rows.empty(); }
    QString emptyText() const;
    listmodel::KeyedListModel *rows() const { return m_rows.get(); }

Q_SIGNALS:
    void changed();

private:
    AssistantTable m_table;
    bool m_filled = false;
    // Made in the constructor and kept for the model's whole life, which lets `rows` be a CONSTANT
    // property: only the contents change.
    std::unique_ptr<listmodel::KeyedList<AssistantTableRow>> m_rows;
};

} // namespace fenlark::assistant
