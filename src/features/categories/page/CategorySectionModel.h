#pragma once

#include "features/categories/page/CategoryListItems.h"

#include "ui/page/SectionObject.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::categories {

struct CategorySectionValues
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, title);
    FENLARK_VALUE(QString, totalsText);
    FENLARK_VALUE(bool, isExpanded);
    FENLARK_VALUE_OR(bool, canToggle, true);
    FENLARK_VALUE(QString, accessibleName);
    FENLARK_VALUE(QString, emptyText);
    FENLARK_VALUE(bool, hasGroups);
    FENLARK_VALUE(bool, isTwoColumns);
    bool operator==(const CategorySectionValues &) const = default;
};

// One type section of the page (Income or Expenses): its header and, while expanded, its groups
// laid out in one column or two balanced ones. `lead` holds what spans both columns (the header
// of a single group split in two).
class CategorySectionModel
    : public fenlark::ui::SectionObject
    , public ui::SectionValues<CategorySectionModel, CategorySectionValues>
{
    Q_OBJECT
    FENLARK_SECTION_VALUES(fenlark::categories::CategorySectionValues)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *lead READ lead CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *firstColumn READ firstColumn CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *secondColumn READ secondColumn CONSTANT FINAL)

public:
    CategorySectionModel(QString title, bool isExpenses, QObject *parent = nullptr);

    struct Layout
    {
        bool isExpanded = false;
        bool canToggle = true;
        bool wideColumns = false;
        QString selectedCategoryId;
    };
    // Lays `groups` out as `layout` says.
    void setGroups(const std::vector<CategoryGroup> &groups, const Layout &layout);

    listmodel::KeyedListModel *lead() { return &m_lead; }
    listmodel::KeyedListModel *firstColumn() { return &m_first; }
    listmodel::KeyedListModel *secondColumn() { return &m_second; }
    const CategoryListModel &leadModel() const { return m_lead; }
    const CategoryListModel &firstModel() const { return m_first; }
    const CategoryListModel &secondModel() const { return m_second; }

    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void toggleRequested();

private:
    QString m_title;
    bool m_isExpenses = false;
    CategoryListModel m_lead;
    CategoryListModel m_first;
    CategoryListModel m_second;
};

} // namespace fenlark::categories
