#pragma once

#include "features/recurring/treemap/page/RecurringSeriesRowsModel.h"
#include "features/recurring/treemap/page/RecurringTreemapInputs.h"
#include "features/recurring/treemap/page/RecurringTreemapModel.h"
#include "ui/page/SectionObject.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::recurring::treemap {

struct TreemapSectionValues
{
    Q_GADGET
    QML_ANONYMOUS
    // Drawn in capitals.
    FENLARK_VALUE(QString, eyebrow);
    FENLARK_VALUE(QString, amountText);
    FENLARK_VALUE(bool, showsScopes);
    FENLARK_VALUE(QString, scopesAccessibleName);
    FENLARK_VALUE(bool, hasTiles);
    FENLARK_VALUE(QString, emptyText);
    FENLARK_VALUE(QString, withoutMonthlyText);
    FENLARK_VALUE(bool, showsInflowLink);
    FENLARK_VALUE(QString, inflowNote);
    FENLARK_VALUE(QString, inflowLinkText);
    FENLARK_VALUE(bool, hasSelected);
    FENLARK_VALUE(QString, selectedTitle);
    bool operator==(const TreemapSectionValues &) const = default;

    static TreemapSectionValues make(const TreemapSectionInput &input);
};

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
class RecurringTreemapSectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<RecurringTreemapSectionModel, TreemapSectionValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::recurring::treemap::TreemapSectionValues)
    // Roles: scope, label, isCurrent.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *scopes READ scopes CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::treemap::RecurringTreemapModel *treemap READ treemap CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::treemap::RecurringSeriesRowsModel *selectedRow READ selectedRow CONSTANT FINAL)

public:
    explicit RecurringTreemapSectionModel(QObject *parent = nullptr);

    void setInput(TreemapSectionInput input);
    void setRowContext(SeriesRowContext context);
    const TreemapSectionInput &input() const { return m_input; }

    listmodel::KeyedListModel *scopes() { return &m_scopes; }
    RecurringTreemapModel *treemap() { return &m_treemap; }
    RecurringSeriesRowsModel *selectedRow() { return &m_selectedRow; }

Q_SIGNALS:
    void categoryPicked(const QString &seriesId, const QString &categoryId);

private:
    TreemapSectionInput m_input;
    listmodel::KeyedList<TreemapScopeRow> m_scopes;
    RecurringTreemapModel m_treemap;
    RecurringSeriesRowsModel m_selectedRow;
};

} // namespace fenlark::recurring::treemap
