#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "backend/records/UpcomingRecurringPage.h"
#include "features/insights/records/CashFlowDashboards.h"
#include "features/insights/runway/page/CashFlowRunwayModel.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::insights {

struct UpcomingItemRow;

// Everything the this-month section draws from the data it is handed.
struct CashFlowThisMonthInputs
{
    std::optional<records::UpcomingRecurringPage> upcoming;
    std::optional<CashFlowIntel> intel;
    std::optional<std::vector<records::RecurringSeriesItem>> recurringSeries; // none until loaded
    QStringList expenseCategoryNames; // the household's, hidden ones included

    bool operator==(const CashFlowThisMonthInputs &) const = default;
};

// The current month's "Still to come · next 14 days" list and the checking runway under it. Both
// wait for the upcoming items and the intel together: until both are in, the section is its
// skeleton. At most five items are listed; the rest are counted in a link to Recurring. Main
// thread only.
class CashFlowThisMonthModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the cash-flow page's model")
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY changed FINAL)
    Q_PROPERTY(QString title READ title CONSTANT FINAL)
    Q_PROPERTY(QString recurringLabel READ recurringLabel CONSTANT FINAL)
    Q_PROPERTY(QString emptyText READ emptyText CONSTANT FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed FINAL)
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed FINAL)
    Q_PROPERTY(bool showsMore READ showsMore NOTIFY changed FINAL)
    // key, itemTitle, subtitleText, subtitleTone (PageTone), badgeMonth, badgeDay, overdue,
    // amountText, amountPositive, divider
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(fenlark::insights::CashFlowRunwayModel *runway READ runway CONSTANT FINAL)

public:
    static constexpr std::size_t kShownItems = 5;

    explicit CashFlowThisMonthModel(QObject *parent = nullptr);

    void setInputs(CashFlowThisMonthInputs inputs);

    bool isLoaded() const { return m_inputs.upcoming && m_inputs.intel; }
    QString title() const;
    QString recurringLabel() const;
    QString emptyText() const;
    bool isEmpty() const { return rows()->count() == 0; }
    QString moreText() const;
    bool showsMore() const { return m_hidden > 0; }
    listmodel::KeyedListModel *rows() const;
    CashFlowRunwayModel *runway() const { return m_runway; }
    const QSet<QString> &likelyRefunds() const { return m_refunds; }
    std::size_t hiddenCount() const { return m_hidden; }

    // The section's "Recurring" action and the "more" row: the page moves to Recurring.
    Q_INVOKABLE void openRecurring();

Q_SIGNALS:
    void changed();
    void recurringOpened();

private:
    void rebuild();

    CashFlowThisMonthInputs m_inputs;
    QSet<QString> m_refunds;
    std::size_t m_hidden = 0;
    listmodel::KeyedList<UpcomingItemRow> *m_rows;
    CashFlowRunwayModel *m_runway;
};

} // namespace fenlark::insights
