#pragma once

#include "ui/page/KeyedRowsModel.h"
#include "features/recurring/treemap/RecurringSeriesRowsModel.h"
#include "features/recurring/treemap/RecurringTreemapInputs.h"
#include "features/recurring/treemap/RecurringTreemapModel.h"
#include "ui/page/SectionObject.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::recurring::treemap {

struct TreemapSectionValues
{
    Q_GADGET
    QML_ANONYMOUS
    // Drawn in capitals.
    Q_PROPERTY(QString eyebrow MEMBER eyebrow)
    Q_PROPERTY(QString amountText MEMBER amountText)
    Q_PROPERTY(bool showsScopes MEMBER showsScopes)
    Q_PROPERTY(QString scopesAccessibleName MEMBER scopesAccessibleName)
    Q_PROPERTY(bool hasTiles MEMBER hasTiles)
    Q_PROPERTY(QString emptyText MEMBER emptyText)
    Q_PROPERTY(QString withoutMonthlyText MEMBER withoutMonthlyText)
    Q_PROPERTY(bool showsInflowLink MEMBER showsInflowLink)
    Q_PROPERTY(QString inflowNote MEMBER inflowNote)
    Q_PROPERTY(QString inflowLinkText MEMBER inflowLinkText)
    Q_PROPERTY(bool hasSelected MEMBER hasSelected)
    Q_PROPERTY(QString selectedTitle MEMBER selectedTitle)

public:
    QString eyebrow;
    QString amountText;
    bool showsScopes = false;
    QString scopesAccessibleName;
    bool hasTiles = false;
    QString emptyText;
    QString withoutMonthlyText;
    bool showsInflowLink = false;
    QString inflowNote;
    QString inflowLinkText;
    bool hasSelected = false;
    QString selectedTitle;
    bool operator==(const TreemapSectionValues &) const = default;

    static TreemapSectionValues make(const TreemapSectionInput &input);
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
    Q_PROPERTY(fenlark::ui::KeyedRowsModel *scopes READ scopes CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::treemap::RecurringTreemapModel *treemap READ treemap CONSTANT FINAL)
    Q_PROPERTY(fenlark::recurring::treemap::RecurringSeriesRowsModel *selectedRow READ selectedRow CONSTANT FINAL)

public:
    explicit RecurringTreemapSectionModel(QObject *parent = nullptr);

    void setInput(TreemapSectionInput input);
    void setRowContext(SeriesRowContext context);
    const TreemapSectionInput &input() const { return m_input; }

    fenlark::ui::KeyedRowsModel *scopes() { return &m_scopes; }
    RecurringTreemapModel *treemap() { return &m_treemap; }
    RecurringSeriesRowsModel *selectedRow() { return &m_selectedRow; }

Q_SIGNALS:
    void categoryPicked(const QString &seriesId, const QString &categoryId);

private:
    TreemapSectionInput m_input;
    fenlark::ui::KeyedRowsModel m_scopes;
    RecurringTreemapModel m_treemap;
    RecurringSeriesRowsModel m_selectedRow;
};

} // namespace fenlark::recurring::treemap
