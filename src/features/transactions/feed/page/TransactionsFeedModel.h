#pragma once

#include "features/transactions/feed/page/TransactionsFeedBuilder.h"
#include "features/transactions/feed/rules/MonthSummary.h"

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace fenlark::transactions {

// The feed for QML as one list: each month's header, then each day's header and its rows,
// every entry with the month it belongs to. Texts and colours are made when a row is drawn. A
// history page loaded at the end inserts rows; a rebuild resets the list. Main thread only.
class TransactionsFeedModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list page makes its feed.")
    Q_PROPERTY(bool isDark READ isDark WRITE setDark NOTIFY isDarkChanged FINAL)

public:
    enum class Kind { MonthHeader, DayHeader, Row };
    Q_ENUM(Kind)

    enum Role {
        KindRole = Qt::UserRole,
        EntryIdRole,
        MonthKeyRole, // the id of the entry's month: the list's section
        LabelRole,
        IsFirstInMonthRole,
        IncomeTextRole,
        OutflowTextRole,
        NetTextRole,
        ScopeNoteRole,
        TitleRole,
        AccountNameRole,
        AmountTextRole,
        IsInflowRole,
        IsPendingRole,
        IsTransferRole,
        IsLinkedRole,
        IsSplitRole,
        PillsRole,
        TagsRole, // [{id, name, color}], the colour resolved
        ExtraTagTextRole,
        ChipAccessibleNameRole,
        SplitAccessibleNameRole,
        // The ledger's rows show no note or split line: the pills say how a row is split.
        NoteRole,
        SplitBreakdownRole,
        IsSelectableRole, // in bulk mode; a linked row is not
    };

    explicit TransactionsFeedModel(const TransactionsFeedBuilder *builder = nullptr, QObject *parent = nullptr);

    // Takes the builder's feed after a refresh.
    void apply(TransactionsFeedBuilder::Outcome outcome);
    void setSummaryContext(MonthSummaryContext context);
    bool isDark() const { return m_isDark; }
    void setDark(bool dark);

    // The entry showing a transaction; none when the feed does not show it.
    std::optional<int> entryOf(std::string_view transactionId) const;
    // The texts of a month's header for its pinned section: label, incomeText, outflowText,
    // netText, scopeNote, and isFirst for the feed's first month.
    QVariantMap monthTexts(std::string_view monthKey) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void isDarkChanged();

private:
    struct Entry
    {
        Kind kind;
        std::uint32_t index; // of the month, day or row in the feed
        std::uint32_t month; // of its month
    };
    std::vector<Entry> flatten() const;
    void takeEntries(std::vector<Entry> entries);
    QVariant monthData(std::uint32_t index, int role) const;
    QVariant rowData(std::uint32_t index, int role) const;
    void monthHeadersChanged();

    const TransactionsFeedBuilder *m_builder = nullptr;
    std::vector<Entry> m_entries;
    std::vector<std::uint32_t> m_rowEntries; // each feed row's entry
    MonthSummaryContext m_summaryContext;
    bool m_isDark = false;
};

} // namespace fenlark::transactions
