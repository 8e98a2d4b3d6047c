#pragma once

#include "backend/records/RecurringHistoryItem.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/reactive/Cancellable.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fenlark::recurring {

class RecurringStore;

// One transaction linked to the series, as its history row shows it.
struct RecurringHistoryRow
{
    std::string id;
    QString title;     // the merchant, else the description
    QString detail;    // "Mar 7, 2025 · Everyday Checking"
    QString amount;    // the money text
    QString spokenAmount; // "received $12.50"
    bool isIncome = false; // at least half a cent coming in
    QString icon;      // the category's emoji, or empty
    QString colorHex;  // the category's colour text as sent, or empty
    bool showsDivider = false; // every row but the first

    bool operator==(const RecurringHistoryRow &) const = default;
};

// The history's rows: rowId, title, detail, amount, spokenAmount, isIncome, icon, colorHex,
// showsDivider.
class RecurringHistoryRows : public listmodel::KeyedList<RecurringHistoryRow>
{
public:
    explicit RecurringHistoryRows(QObject *parent = nullptr);
};

// The series form's transaction history: loading until the store's answer, then the linked
// transactions (none after a failure, whose text goes to the form). Loaded once per showing.
class RecurringSeriesHistory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the series form")
    Q_PROPERTY(State state READ state NOTIFY stateChanged FINAL)
    // "3 linked"; empty while loading.
    Q_PROPERTY(QString countText READ countText NOTIFY stateChanged FINAL)
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY stateChanged FINAL)

public:
    enum class State { Loading, Empty, Loaded };
    Q_ENUM(State)

    explicit RecurringSeriesHistory(QObject *parent = nullptr);
    ~RecurringSeriesHistory() override;

    State state() const { return m_state; }
    QString countText() const;
    RecurringHistoryRows *rows() const { return m_rows; }
    int rowCount() const { return m_rows->rowCount(); }

    // Asks the store for the series' transactions; `failed` gets the failure's text.
    void load(RecurringStore &store, const std::string &seriesId, std::function<void(const QString &)> failed);
    // Stops waiting (the form went away).
    void cancel() { m_request.cancel(); }

Q_SIGNALS:
    void stateChanged();

private:
    void received(const std::vector<records::RecurringHistoryItem> &items);

    State m_state = State::Loading;
    std::size_t m_count = 0;
    RecurringHistoryRows *m_rows = nullptr;
    rx::Cancellable m_request;
};

} // namespace fenlark::recurring
