#pragma once

#include "features/ledgerkit/feed/page/TransactionRowLook.h"
#include "features/ledgerkit/feed/rules/TransactionFeedItems.h"

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fenlark::transactions {

// What an embedded transaction feed draws: its entries (month headers, day headers, rows) with
// each row's texts and pills, the rows' compact density and selection mark, whether bulk mode is
// on, which rows are selected or carry an open question, and whether the list is wide enough for
// the wide category column. The owner sets the entries and the sets, and whether rows name their
// account (not in one account's feed); the view reports its width and appearance, and what a tap
// on a row means. Main thread only.
class TransactionFeedListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The screen that embeds a feed makes its model.")
    Q_PROPERTY(bool isBulkMode READ isBulkMode WRITE setBulkMode NOTIFY isBulkModeChanged FINAL)
    Q_PROPERTY(qreal listWidth READ listWidth WRITE setListWidth NOTIFY listWidthChanged FINAL)
    Q_PROPERTY(bool hasWideCategoryColumn READ hasWideCategoryColumn NOTIFY hasWideCategoryColumnChanged FINAL)
    Q_PROPERTY(fenlark::transactions::rowlook::Density density READ density CONSTANT FINAL)
    Q_PROPERTY(fenlark::transactions::rowlook::Selection selection READ selection NOTIFY isBulkModeChanged FINAL)
    Q_PROPERTY(bool isDark READ isDark WRITE setDark NOTIFY isDarkChanged FINAL)

public:
    enum class Kind { MonthHeader, DayHeader, Row };
    Q_ENUM(Kind)
    // What a tap on a row does.
    enum class Tap { Open, ToggleSelection, Nothing };
    Q_ENUM(Tap)

    enum Role {
        KindRole = Qt::UserRole,
        EntryIdRole,
        LabelRole,     // a header's month or day
        TotalTextRole, // a month header's net total
        TitleRole,
        IsPendingRole,
        AccountNameRole, // empty where rows do not name their account
        NoteRole, // trimmed; empty for none
        IsSplitRole, // the pills are the split lines' badges
        SplitBreakdownRole, // empty for a row that is not split
        SplitAccessibleNameRole,
        TagsRole, // the first two: [{name, color}], the colour resolved
        ExtraTagTextRole, // "+1" for the tags past the second; empty for none
        CategoryNameRole,
        PillsRole, // [{id, name, icon, text, fill, border, dot}] in the current appearance
        AmountTextRole,
        IsInflowRole,
        AmountAccessibleNameRole,
        AccessibleNameRole,
        IsSelectableRole,
        IsSelectedRole,
        HasOpenQuestionRole,
        TapRole,
    };

    static constexpr qreal kWideColumnWidth = 420;

    explicit TransactionFeedListModel(QObject *parent = nullptr);

    // A page added at the end inserts its entries; entries changed in place announce their
    // change; anything else resets the list.
    void setItems(std::vector<TransactionFeedItem> items);
    void setSelectedIds(std::set<std::string> ids);
    void setOpenQuestionIds(std::set<std::string> ids);
    const std::vector<TransactionFeedItem> &items() const { return m_items; }
    // The transaction of a row by its id; null for none.
    const records::BudgetTransaction *transactionOf(std::string_view id) const;

    bool isBulkMode() const { return m_bulkMode; }
    void setBulkMode(bool on);
    qreal listWidth() const { return m_listWidth; }
    void setListWidth(qreal width);
    bool hasWideCategoryColumn() const { return m_listWidth >= kWideColumnWidth; }
    Density density() const { return Density::Compact; }
    Selection selection() const { return rowSelection(density(), m_bulkMode); }
    bool isDark() const { return m_isDark; }
    void setDark(bool dark);
    void setShowsAccountNames(bool shows);

    static Tap tapOf(bool isBulkMode, bool isSelectable);
    // A row whose pills are its split lines' badges; one whose amount shows as money in.
    static bool isSplitRow(const records::BudgetTransaction &transaction);
    static bool isInflow(const records::BudgetTransaction &transaction);
    // What a row's `pills` role holds for its pills in the light or the dark appearance:
    // [{id, name, icon, text, fill, border, dot}].
    static QVariantList pillValues(const std::vector<CategoryPillModel> &pills, bool isDark);
    // The spoken label of a row: title, category, split, amount, pending, note, tags, open
    // question, and in bulk mode whether it cannot be selected; joined with ", ".
    static QString accessibilityLabel(const TransactionFeedItem &row, bool hasOpenQuestion, bool isBulkMode);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void isBulkModeChanged();
    void listWidthChanged();
    void hasWideCategoryColumnChanged();
    void isDarkChanged();

private:
    // Announces a change of the given roles on the rows whose ids are in exactly one of the sets.
    void announceRows(const std::set<std::string> &before, const std::set<std::string> &after, const QList<int> &roles);
    void announceAllRows(const QList<int> &roles);

    std::vector<TransactionFeedItem> m_items;
    std::set<std::string> m_selected;
    std::set<std::string> m_openQuestions;
    bool m_bulkMode = false;
    qreal m_listWidth = 0;
    bool m_isDark = false;
    bool m_showsAccountNames = false;
};

} // namespace fenlark::transactions
