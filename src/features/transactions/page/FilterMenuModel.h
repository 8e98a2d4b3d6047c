#pragma once

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/BudgetTag.h"
#include "features/transactions/rules/FilterMenuRules.h"
#include "features/transactions/store/TransactionTypeScope.h"
#include "features/transactions/store/TransactionsFilterState.h"

#include <QAbstractListModel>
#include <QColor>
#include <QDate>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace fenlark::transactions {

// What the filter dropdown reads of its page and writes back to it.
class FilterMenuHost
{
public:
    virtual ~FilterMenuHost() = default;

    virtual TransactionsFilterState filter() const = 0;
    virtual void setFilter(const TransactionsFilterState &filter) = 0;
    virtual TransactionTypeScope type() const = 0;
    virtual void setType(TransactionTypeScope type) = 0;
    virtual bool hasActiveFilters() const = 0;
    virtual void reset() = 0;
    virtual void showDateSheet() = 0;
    virtual std::vector<records::BudgetAccount> accounts() const = 0;
    virtual std::vector<records::BudgetCategory> categories() const = 0; // all; the menu offers active ones
    virtual std::optional<std::vector<records::BudgetTag>> tags() const = 0;
    virtual std::vector<TransactionTypeScope> availableTypes() const = 0;
    virtual QDate today() const = 0;
};

// One checklist of the filter dropdown (accounts, categories or tags): the options narrowed by
// its search, each checked while its id is in the filter's set, and "Clear selection".
class FilterChecklistModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The filter dropdown makes its checklists.")
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(QString emptyLine READ emptyLine NOTIFY searchChanged FINAL)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged FINAL)

public:
    using Kind = menus::ChecklistKind;
    enum Role { OptionIdRole = Qt::UserRole + 1, NameRole, IsOnRole, DotColorRole, IconRole, IsCategoryRole };

    // `host` outlives the list.
    FilterChecklistModel(Kind kind, FilterMenuHost &host, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString search() const { return m_search; }
    void setSearch(const QString &search);
    QString emptyLine() const;
    bool hasSelection() const { return !selected().empty(); }
    // The list's height inside a panel of `panelMaxHeight` whose search and footer blocks take
    // the other two; scrolls when true.
    Q_INVOKABLE double listHeight(double panelMaxHeight, double headerHeight, double footerHeight) const;
    Q_INVOKABLE bool listScrolls(double panelMaxHeight, double headerHeight, double footerHeight) const;
    Q_INVOKABLE void toggle(int row);
    // Return in the search: the one option it matches is checked (never unchecked).
    Q_INVOKABLE void checkOnlyMatch();
    Q_INVOKABLE void clearSelection();
    // The filter changed by another route.
    void refresh();

Q_SIGNALS:
    void searchChanged();
    void selectionChanged();

private:
    struct Option
    {
        menus::FilterOption option;
        QColor dot;
        QString icon;
    };
    std::vector<Option> allOptions() const;
    std::set<std::string> selected() const;
    void setSelected(std::set<std::string> ids);
    void reload();

    Kind m_kind;
    FilterMenuHost &m_host;
    QString m_search;
    std::vector<Option> m_shown;
};

// The filter dropdown of the ledger's header: the counts of the root rows, "Transfers only",
// the type and date submenus and "Reset all", over the page's filter state and type scope.
class FilterMenuModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The ledger page makes its filter dropdown.")
    Q_PROPERTY(int accountCount READ accountCount NOTIFY changed FINAL)
    Q_PROPERTY(int categoryCount READ categoryCount NOTIFY changed FINAL)
    Q_PROPERTY(int tagCount READ tagCount NOTIFY changed FINAL)
    Q_PROPERTY(int dateCount READ dateCount NOTIFY changed FINAL)
    Q_PROPERTY(int typeCount READ typeCount NOTIFY changed FINAL)
    Q_PROPERTY(bool transfersOnly READ transfersOnly NOTIFY changed FINAL)
    Q_PROPERTY(bool hasActiveFilters READ hasActiveFilters NOTIFY changed FINAL)
    Q_PROPERTY(bool hasDateRange READ hasDateRange NOTIFY changed FINAL)
    Q_PROPERTY(bool hasType READ hasType NOTIFY changed FINAL)
    // [{raw, label, isOn}] of the types offered (never "All").
    Q_PROPERTY(QVariantList typeEntries READ typeEntries NOTIFY changed FINAL)
    // [{key, title, rangeLabel, isSelected}] of the six quick ranges.
    Q_PROPERTY(QVariantList datePresets READ datePresets NOTIFY changed FINAL)

public:
    // `host` outlives the menu.
    explicit FilterMenuModel(FilterMenuHost &host, QObject *parent = nullptr);

    int accountCount() const { return static_cast<int>(m_host.filter().accountIds.size()); }
    int categoryCount() const { return static_cast<int>(m_host.filter().categoryIds.size()); }
    int tagCount() const { return static_cast<int>(m_host.filter().tagIds.size()); }
    int dateCount() const { return hasDateRange() ? 1 : 0; }
    int typeCount() const { return hasType() ? 1 : 0; }
    bool transfersOnly() const { return m_host.filter().transfersOnly; }
    bool hasActiveFilters() const { return m_host.hasActiveFilters(); }
    bool hasDateRange() const;
    bool hasType() const { return m_host.type() != TransactionTypeScope::All; }
    QVariantList typeEntries() const;
    QVariantList datePresets() const;

    Q_INVOKABLE void toggleTransfersOnly();
    // Choosing the selected type again clears it.
    Q_INVOKABLE void chooseType(const QString &raw);
    Q_INVOKABLE void clearType();
    Q_INVOKABLE void choosePreset(const QString &key);
    Q_INVOKABLE void clearDateRange();
    Q_INVOKABLE void showDateSheet();
    Q_INVOKABLE void reset();
    // "accounts", "categories" or "tags"; owned by `owner`.
    Q_INVOKABLE fenlark::transactions::FilterChecklistModel *checklist(const QString &kind, QObject *owner);
    // The page's filter, type or lists changed.
    void refresh();

Q_SIGNALS:
    void changed();

private:
    void setFilter(const TransactionsFilterState &filter);

    FilterMenuHost &m_host;
};

} // namespace fenlark::transactions
