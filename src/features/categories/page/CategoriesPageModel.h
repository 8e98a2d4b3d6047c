#pragma once

#include "features/categories/page/CategorySectionModel.h"
#include "features/categories/rules/CategoriesHero.h"
#include "features/categories/rules/CategoryLine.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientOptions.h"
#include "ui/page/SectionObject.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace fenlark::backend {
class LocalizedNameCollator;
}

namespace fenlark::categories {

class CategoriesPageServices;
class CategoriesStore;

// One filter pill: its filter, label, count (-1 for none), tone and whether it is chosen.
struct FilterPillRow
{
    int filter = 0;
    QString label;
    int count = -1;
    int tone = 0;
    bool isSelected = false;
    std::string id;

    bool operator==(const FilterPillRow &) const = default;
};

// One hidden category.
struct HiddenCategoryRow
{
    std::string id;
    QString name;
    QString icon;
    QColor dotColor;
    bool showsDivider = false;

    bool operator==(const HiddenCategoryRow &) const = default;
};

// The hero's figures, pace and counts (the page's expense lines as the search and filter leave them).
FENLARK_SECTION(CategoriesHeroModel, fenlark::categories::HeroView)

// What the categories page draws, derived on every change of the store, the facade's category
// data, the side panels and the page's own choices (search, filter, open sections): the state,
// the hero, the filter pills, the two type sections and the hidden categories. It hides a
// category after a confirmation and takes over what a link asked it to show. Main thread only.
class CategoriesPageModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the categories page")
    Q_PROPERTY(State state READ state NOTIFY changed FINAL)
    Q_PROPERTY(QString stateMessage READ stateMessage NOTIFY changed FINAL)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed FINAL)
    Q_PROPERTY(QString updatingText READ updatingText NOTIFY changed FINAL)
    Q_PROPERTY(QString rolloverNote READ rolloverNote NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::categories::CategoriesHeroModel *hero READ hero CONSTANT FINAL)
    Q_PROPERTY(bool hasPills READ hasPills NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *pills READ pills CONSTANT FINAL)
    Q_PROPERTY(bool showsIncome READ showsIncome NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::categories::CategorySectionModel *income READ income CONSTANT FINAL)
    Q_PROPERTY(fenlark::categories::CategorySectionModel *expenses READ expenses CONSTANT FINAL)
    Q_PROPERTY(QString noResultsText READ noResultsText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsHidden READ showsHidden NOTIFY changed FINAL)
    Q_PROPERTY(bool isShowingHidden READ isShowingHidden NOTIFY changed FINAL)
    Q_PROPERTY(QString hiddenHeaderText READ hiddenHeaderText NOTIFY changed FINAL)
    Q_PROPERTY(QString hiddenAccessibleName READ hiddenAccessibleName NOTIFY changed FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *hiddenRows READ hiddenRows CONSTANT FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY widthsChanged FINAL)
    Q_PROPERTY(qreal pageWidth READ pageWidth WRITE setPageWidth NOTIFY widthsChanged FINAL)
    Q_PROPERTY(qreal searchFieldWidth READ searchFieldWidth NOTIFY widthsChanged FINAL)
    Q_PROPERTY(bool isDeleteDialogShown READ isDeleteDialogShown NOTIFY deleteChanged FINAL)
    Q_PROPERTY(QString deleteMessage READ deleteMessage NOTIFY deleteChanged FINAL)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY deleteChanged FINAL)

public:
    enum class State { Loading, Empty, Waiting, Sections };
    Q_ENUM(State)

    using Clock = std::function<std::chrono::system_clock::time_point()>;

    struct Dependencies
    {
        CategoriesPageServices *services = nullptr;
        CategoriesStore *store = nullptr;
        // The scroll to a linked row; none: Qt's.
        realtime::TimerSource *timers = nullptr;
        // Today, for the share of the month gone; none: the system clock.
        Clock now = {};
    };

    explicit CategoriesPageModel(Dependencies dependencies, QObject *parent = nullptr);
    ~CategoriesPageModel() override;

    // The adapter calls it when anything the services give changed.
    void servicesChanged();

    State state() const { return m_state; }
    QString stateMessage() const;
    bool canEdit() const;
    QString updatingText() const;
    QString rolloverNote() const;
    CategoriesHeroModel *hero() { return &m_hero; }
    const CategoriesHeroModel &heroModel() const { return m_hero; }
    bool hasPills() const { return m_pills.rowCount() > 0; }
    listmodel::KeyedListModel *pills() { return &m_pills; }
    const listmodel::KeyedList<FilterPillRow> &pillModel() const { return m_pills; }
    bool showsIncome() const { return m_effectiveFilter == CategoryListFilter::All; }
    CategorySectionModel *income() { return &m_income; }
    CategorySectionModel *expenses() { return &m_expenses; }
    const CategorySectionModel &incomeSection() const { return m_income; }
    const CategorySectionModel &expenseSection() const { return m_expenses; }
    QString noResultsText() const { return m_noResultsText; }
    bool showsHidden() const { return m_hidden.rowCount() > 0 && showsIncome(); }
    bool isShowingHidden() const { return m_isShowingHidden; }
    QString hiddenHeaderText() const;
    QString hiddenAccessibleName() const;
    listmodel::KeyedListModel *hiddenRows() { return &m_hidden; }
    const listmodel::KeyedList<HiddenCategoryRow> &hiddenModel() const { return m_hidden; }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    qreal windowWidth() const { return m_windowWidth; }
    void setWindowWidth(qreal width);
    qreal pageWidth() const { return m_pageWidth; }
    void setPageWidth(qreal width);
    qreal searchFieldWidth() const;
    bool isDeleteDialogShown() const { return m_pendingDelete.has_value(); }
    QString deleteMessage() const;
    QString errorMessage() const { return m_errorMessage.value_or(QString()); }
    CategoryListFilter filter() const { return m_filter; }
    CategoryListFilter effectiveFilter() const { return m_effectiveFilter; }
    bool isSectionExpanded(bool income) const { return m_expanded.contains(income ? QStringLiteral("income") : QStringLiteral("expense")); }

    // The page came on screen (starts the store, takes a pending link over) or went.
    Q_INVOKABLE void setShown(bool shown);
    Q_INVOKABLE void setFilter(int filter);
    Q_INVOKABLE void toggleHidden();
    Q_INVOKABLE void openCategory(const QString &categoryId);
    Q_INVOKABLE void editCategory(const QString &categoryId);
    Q_INVOKABLE void requestDelete(const QString &categoryId);
    Q_INVOKABLE void confirmDelete();
    Q_INVOKABLE void deleteDialogClosed();
    Q_INVOKABLE void clearError();
    Q_INVOKABLE void addCategory();

Q_SIGNALS:
    void changed();
    void searchTextChanged();
    void widthsChanged();
    void deleteChanged();
    // The row to bring to the middle of the page, a moment after a link opened its category.
    void scrollRequested(const QString &rowId);

private:
    void rebuild();
    void consumePendingLink();
    void toggleSection(const QString &key);
    const records::BudgetCategory *findCategory(const QString &id, bool hiddenToo) const;

    CategoriesPageServices *m_services = nullptr;
    QPointer<CategoriesStore> m_store;
    std::shared_ptr<realtime::TimerSource> m_ownTimers;
    realtime::TimerSource *m_timers = nullptr;
    Clock m_now;
    std::unique_ptr<backend::LocalizedNameCollator> m_collator;
    std::unique_ptr<realtime::TimerSource::Handle> m_scroll;

    bool m_shown = false;
    QString m_searchText;
    CategoryListFilter m_filter = CategoryListFilter::All;
    CategoryListFilter m_effectiveFilter = CategoryListFilter::All;
    QSet<QString> m_expanded{QStringLiteral("expense"), QStringLiteral("income")};
    bool m_isShowingHidden = false;
    qreal m_windowWidth = 1280;
    qreal m_pageWidth = 1000;
    std::optional<records::BudgetCategory> m_pendingDelete;
    std::optional<QString> m_errorMessage;

    State m_state = State::Loading;
    QString m_noResultsText;
    int m_hiddenCount = 0;
    CategoriesHeroModel m_hero;
    listmodel::KeyedList<FilterPillRow> m_pills;
    CategorySectionModel m_income;
    CategorySectionModel m_expenses;
    listmodel::KeyedList<HiddenCategoryRow> m_hidden;
};

} // namespace fenlark::categories
