#pragma once

#include "backend/records/BudgetCategory.h"
#include "features/ledgerkit/picker/rules/CategoryPickerGroup.h"

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string_view>
#include <vector>

// The grouped category picker of the ledger's rows and bulk bar (and of other pages that pick
// one category): the groups as received, narrowed by a search over category names, with the
// text a new category would start from.
namespace fenlark::transactions {

namespace picker {
// The search trimmed and lower-cased; categories match when their lower-cased name holds it.
QString query(const QString &search);
// The search's words joined by single spaces, cut to 80 characters, trimmed.
QString prefill(const QString &search);
std::vector<CategoryPickerGroup> visibleGroups(const std::vector<CategoryPickerGroup> &groups, const QString &query);
// 32 points for the empty line, else 28 per group and 36 per category, at most 192.
double listHeight(const std::vector<CategoryPickerGroup> &visible);
QString emptyLine(const QString &prefill);
QString createLabel(const QString &prefill);
// A category's or a tag's mark from its colour text: the colour when it reads as six hex
// digits, else grey.
QColor markColor(std::optional<std::string_view> text);
// A category's dot: its mark colour.
QColor dotColor(const records::BudgetCategory &category);
} // namespace picker

class CategoryPickerModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the page that opens the picker.")
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY searchChanged FINAL)
    Q_PROPERTY(double pickerWidth READ pickerWidth CONSTANT FINAL)
    Q_PROPERTY(bool offersNewCategory READ offersNewCategory CONSTANT FINAL)
    Q_PROPERTY(bool hasMatches READ hasMatches NOTIFY searchChanged FINAL)
    Q_PROPERTY(double listHeight READ listHeight NOTIFY searchChanged FINAL)
    Q_PROPERTY(QString emptyLine READ emptyLine NOTIFY searchChanged FINAL)
    Q_PROPERTY(QString createLabel READ createLabel NOTIFY searchChanged FINAL)

public:
    enum class Kind { Header, Category };
    Q_ENUM(Kind)
    enum Role { KindRole = Qt::UserRole + 1, CategoryIdRole, NameRole, IconRole, DotColorRole, SelectedRole, SuggestedRole };
    Q_ENUM(Role)

    struct Options
    {
        double width = 256;
        QString selectedId;
        QString suggestedId;
        bool offersNewCategory = true;
    };

    CategoryPickerModel(std::vector<CategoryPickerGroup> groups, Options options, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString search() const { return m_search; }
    void setSearch(const QString &search);
    double pickerWidth() const { return m_options.width; }
    bool offersNewCategory() const { return m_options.offersNewCategory; }
    bool hasMatches() const { return !m_visible.empty(); }
    double listHeight() const;
    QString emptyLine() const;
    QString createLabel() const;

    // A category row chosen: `categorySelected`; the caller closes the dropdown.
    Q_INVOKABLE void choose(int row);
    // The new-category entry: `newCategoryRequested` with the prefill, maybe empty.
    Q_INVOKABLE void requestNewCategory();
    // Return in the search field: a new category only when nothing matches and there is a
    // prefill. True when it asked for one.
    Q_INVOKABLE bool submitSearch();
    // Return in the search field while one category matches: that one is chosen. True when
    // it was.
    Q_INVOKABLE bool chooseOnlyMatch();

Q_SIGNALS:
    void searchChanged();
    void categorySelected(const QString &categoryId);
    void newCategoryRequested(const QString &prefill);

private:
    struct Item
    {
        bool isHeader = false;
        int group = 0;
        int category = -1;
    };
    std::vector<int> visibleItems(const QString &query) const;

    std::vector<CategoryPickerGroup> m_groups;
    Options m_options;
    std::vector<Item> m_items; // every header and category, in order
    std::vector<int> m_visible; // indexes into m_items
    QString m_search;
};

} // namespace fenlark::transactions
