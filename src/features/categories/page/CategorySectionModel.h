#pragma once

#include "features/categories/page/CategoryListItems.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::categories {

// One type section of the page (Income or Expenses): its header and, while expanded, its groups
// laid out in one column or two balanced ones. `lead` holds what spans both columns (the header
// of a single group split in two).
class CategorySectionModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the categories page")
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString totalsText READ totalsText NOTIFY changed FINAL)
    Q_PROPERTY(bool isExpanded READ isExpanded NOTIFY changed FINAL)
    Q_PROPERTY(bool canToggle READ canToggle NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(bool hasGroups READ hasGroups NOTIFY changed FINAL)
    Q_PROPERTY(bool isTwoColumns READ isTwoColumns NOTIFY changed FINAL)
    Q_PROPERTY(QObject *lead READ lead CONSTANT FINAL)
    Q_PROPERTY(QObject *firstColumn READ firstColumn CONSTANT FINAL)
    Q_PROPERTY(QObject *secondColumn READ secondColumn CONSTANT FINAL)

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

    QString title() const { return m_title; }
    QString totalsText() const { return m_totalsText; }
    bool isExpanded() const { return m_layout.isExpanded; }
    bool canToggle() const { return m_layout.canToggle; }
    QString accessibleName() const;
    QString emptyText() const;
    bool hasGroups() const { return m_hasGroups; }
    bool isTwoColumns() const { return m_isTwoColumns; }
    QObject *lead() { return &m_lead; }
    QObject *firstColumn() { return &m_first; }
    QObject *secondColumn() { return &m_second; }
    const CategoryListModel &leadModel() const { return m_lead; }
    const CategoryListModel &firstModel() const { return m_first; }
    const CategoryListModel &secondModel() const { return m_second; }

    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void changed();
    void toggleRequested();

private:
    QString m_title;
    bool m_isExpenses = false;
    Layout m_layout;
    QString m_totalsText;
    bool m_hasGroups = false;
    bool m_isTwoColumns = false;
    CategoryListModel m_lead;
    CategoryListModel m_first;
    CategoryListModel m_second;
};

} // namespace fenlark::categories
