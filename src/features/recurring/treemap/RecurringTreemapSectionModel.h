#pragma once

#include "features/recurring/treemap/RecurringSeriesRowsModel.h"
#include "features/recurring/treemap/RecurringTreemapInputs.h"
#include "features/recurring/treemap/RecurringTreemapModel.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::recurring::treemap {

// One scope of the treemap (all or a kind).
struct TreemapScopeRow
{
    QString key;
    QString label;
    bool isCurrent = false;

    bool operator==(const TreemapScopeRow &) const = default;
};
// The recurring page's treemap section: the header with the tile total and the scope pills,
// the treemap with its footer (series without a monthly figure, the pointer to the income in
// the list) or the text for an empty map, and the Selected row with its share. The page feeds
// it its figures; the view reports the user's choices by its signals. Main thread only.
class RecurringTreemapSectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recurring page")
    // Drawn in capitals.
    Q_PROPERTY(QString eyebrow READ eyebrow NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsScopes READ showsScopes NOTIFY changed FINAL)
    Q_PROPERTY(QString scopesAccessibleName READ scopesAccessibleName CONSTANT FINAL)
    // Roles: scope, label, isCurrent.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *scopes READ scopes CONSTANT FINAL)
    Q_PROPERTY(bool hasTiles READ hasTiles NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::treemap::RecurringTreemapModel *treemap READ treemap CONSTANT FINAL)
    Q_PROPERTY(QString withoutMonthlyText READ withoutMonthlyText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsInflowLink READ showsInflowLink NOTIFY changed FINAL)
    Q_PROPERTY(QString inflowNote READ inflowNote CONSTANT FINAL)
    Q_PROPERTY(QString inflowLinkText READ inflowLinkText NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSelected READ hasSelected NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedTitle READ selectedTitle CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::treemap::RecurringSeriesRowsModel *selectedRow READ selectedRow CONSTANT FINAL)

public:
    explicit RecurringTreemapSectionModel(QObject *parent = nullptr);

    void setInput(TreemapSectionInput input);
    void setRowContext(SeriesRowContext context);
    const TreemapSectionInput &input() const { return m_input; }

    QString eyebrow() const { return m_eyebrow; }
    QString amountText() const;
    bool showsScopes() const { return m_input.scopes.size() >= 2; }
    QString scopesAccessibleName() const;
    listmodel::KeyedListModel *scopes() { return &m_scopes; }
    bool hasTiles() const { return !m_input.figures.tiles.empty(); }
    QString emptyText() const;
    RecurringTreemapModel *treemap() { return &m_treemap; }
    QString withoutMonthlyText() const;
    bool showsInflowLink() const;
    QString inflowNote() const;
    QString inflowLinkText() const;
    bool hasSelected() const { return !m_selectedRow.inputs().empty(); }
    QString selectedTitle() const;
    RecurringSeriesRowsModel *selectedRow() { return &m_selectedRow; }

Q_SIGNALS:
    void changed();
    void categoryPicked(const QString &seriesId, const QString &categoryId);

private:
    TreemapSectionInput m_input;
    QString m_eyebrow;
    listmodel::KeyedList<TreemapScopeRow> m_scopes;
    RecurringTreemapModel m_treemap;
    RecurringSeriesRowsModel m_selectedRow;
};

} // namespace fenlark::recurring::treemap
