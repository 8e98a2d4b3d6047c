#pragma once

#include "features/recurring/treemap/page/RecurringSeriesRowsModel.h"
#include "features/recurring/treemap/page/RecurringTreemapInputs.h"
#include "ui/page/SectionObject.h"
#include "platform/listmodel/KeyedList.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace fenlark::recurring::treemap {

struct ListSectionValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(bool, isTwoColumns);
    bool operator==(const ListSectionValues &) const = default;
};

// One kind's group of series, with its rows.
struct SeriesGroupRow
{
    QString key;
    QString groupTitle;
    QString groupTotal;
    RecurringSeriesRowsModel *groupRows = nullptr;

    bool operator==(const SeriesGroupRow &) const = default;
};
// The recurring page's list section: one titled group of rows per kind, with its monthly total,
// in one column or, from a window 1280 points wide, two per line. A category chosen in a row's
// picker is reported with its series. Main thread only.
class RecurringListSectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<RecurringListSectionModel, ListSectionValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::recurring::treemap::ListSectionValues)
    // Roles: kind, groupTitle, groupTotal, groupRows (a RecurringSeriesRowsModel).
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *groups READ groups CONSTANT FINAL)

public:
    static constexpr double twoColumnWindowWidth = 1280;

    // What the page decides about the row of one series (its category, selection, staleness).
    using RowOf = std::function<SeriesRowInput(const records::RecurringSeriesItem &)>;

    explicit RecurringListSectionModel(QObject *parent = nullptr);
    ~RecurringListSectionModel() override;

    void setGroups(const std::vector<figures::ListGroup> &groups, const RowOf &rowOf);
    void setRowContext(SeriesRowContext context);
    void setWindowWidth(double width);

    listmodel::KeyedListModel *groups() { return &m_groups; }
    // The rows of the group of `kind`, none when there is no such group.
    RecurringSeriesRowsModel *rowsOf(const QString &kind) const;

    // "Bills · 3".
    static QString groupTitle(const figures::ListGroup &group);

Q_SIGNALS:
    void categoryPicked(const QString &seriesId, const QString &categoryId);

private:
    listmodel::KeyedList<SeriesGroupRow> m_groups;
    std::vector<std::unique_ptr<RecurringSeriesRowsModel>> m_rows; // one per group, in order
    std::vector<std::string> m_kinds;
    SeriesRowContext m_context;
};

} // namespace fenlark::recurring::treemap
