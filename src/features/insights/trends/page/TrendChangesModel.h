#pragma once

#include "features/insights/trends/rules/TrendChangesRules.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::insights {

struct TrendCategoryListRow;
struct TrendMerchantListRow;
struct TrendNoteListRow;

// The trends tab's "Where spending moved", "Merchants" and "Worth a look": the rows of the
// selected window and of the month's insights, and the view state of the two change sections,
// which starts afresh whenever the window (its key) changes. Main thread only.
class TrendChangesModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the trends tab")
    Q_PROPERTY(bool hasWindow READ hasWindow NOTIFY changed FINAL)
    Q_PROPERTY(QString windowKey READ windowKey NOTIFY changed FINAL)
    Q_PROPERTY(int categoryType READ categoryType NOTIFY changed FINAL)
    Q_PROPERTY(bool sortBySize READ sortBySize NOTIFY changed FINAL)
    Q_PROPERTY(bool expanded READ expanded NOTIFY changed FINAL)
    Q_PROPERTY(QString categoryTitle READ categoryTitle NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *categoryRows READ categoryRows CONSTANT FINAL)
    Q_PROPERTY(int merchantView READ merchantView NOTIFY changed FINAL)
    Q_PROPERTY(int upCount READ upCount NOTIFY changed FINAL)
    Q_PROPERTY(int downCount READ downCount NOTIFY changed FINAL)
    Q_PROPERTY(int newCount READ newCount NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *merchantRows READ merchantRows CONSTANT FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *noteRows READ noteRows CONSTANT FINAL)

public:
    // The values QML passes for the category type and the merchant list.
    enum CategoryType { Expense = int(TrendCategoryType::Expense), Income = int(TrendCategoryType::Income) };
    Q_ENUM(CategoryType)
    enum MerchantView { Up = int(TrendMerchantView::Up), Down = int(TrendMerchantView::Down), New = int(TrendMerchantView::New) };
    Q_ENUM(MerchantView)
    // What a row of the category or merchant list is.
    enum class EntryKind { Category, Merchant, Toggle, Empty };
    Q_ENUM(EntryKind)

    explicit TrendChangesModel(QObject *parent = nullptr);

    // The selected window (none while the feed lacks it) and the month's insights.
    void setInput(const std::optional<TrendWindowData> &window, const std::vector<AnalyticsInsight> &insights);

    bool hasWindow() const { return m_window.has_value(); }
    QString windowKey() const;
    int categoryType() const { return int(m_type); }
    bool sortBySize() const { return m_sortBySize; }
    bool expanded() const { return m_expanded; }
    QString categoryTitle() const { return m_categories.title; }
    listmodel::KeyedListModel *categoryRows() const;
    int merchantView() const { return int(m_view); }
    int upCount() const { return int(m_merchants.upCount); }
    int downCount() const { return int(m_merchants.downCount); }
    int newCount() const { return int(m_merchants.newCount); }
    listmodel::KeyedListModel *merchantRows() const;
    listmodel::KeyedListModel *noteRows() const;

    // A type collapses the list again; the order keeps it as it is.
    Q_INVOKABLE void chooseCategoryType(int type);
    Q_INVOKABLE void chooseSortBySize(bool sortBySize);
    Q_INVOKABLE void toggleExpanded();
    Q_INVOKABLE void chooseMerchantView(int view);
    // A category row; an empty id does nothing.
    Q_INVOKABLE void openCategory(const QString &categoryId);

Q_SIGNALS:
    void changed();
    void categoryOpened(const QString &categoryId);

private:
    void rebuild();

    std::optional<TrendWindowData> m_window;
    TrendCategoryType m_type = TrendCategoryType::Expense;
    bool m_sortBySize = false;
    bool m_expanded = false;
    TrendMerchantView m_view = TrendMerchantView::Up;
    TrendCategoryChanges m_categories;
    TrendMerchantChanges m_merchants;
    listmodel::KeyedList<TrendCategoryListRow> *m_categoryRows;
    listmodel::KeyedList<TrendMerchantListRow> *m_merchantRows;
    listmodel::KeyedList<TrendNoteListRow> *m_noteRows;
};

} // namespace fenlark::insights
