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
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString totalsText MEMBER totalsText)
    Q_PROPERTY(bool isExpanded MEMBER isExpanded)
    Q_PROPERTY(bool canToggle MEMBER canToggle)
    Q_PROPERTY(QString accessibleName MEMBER accessibleName)
    Q_PROPERTY(QString emptyText MEMBER emptyText)
    Q_PROPERTY(bool hasGroups MEMBER hasGroups)
    Q_PROPERTY(bool isTwoColumns MEMBER isTwoColumns)

public:
    QString title;
    QString totalsText;
    bool isExpanded = false;
    bool canToggle = true;
    QString accessibleName;
    QString emptyText;
    bool hasGroups = false;
    bool isTwoColumns = false;
    bool operator==(const CategorySectionValues &) const = default;
};

// One type section of the page (Income or Expenses): its header and, while expanded, its groups
// laid out in one column or two balanced ones. `lead` holds what spans both columns (the header
// of a single group split in two).
class CategorySectionModel : public ui::Section<CategorySectionValues>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the categories page")
    Q_PROPERTY(fenlark::categories::CategorySectionValues values READ values NOTIFY changed FINAL)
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
