#pragma once

#include "backend/records/RecurringSeriesItem.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/realtime/ClientError.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <string>

namespace fenlark::recurring {

// One series a link may go to, as its list shows it.
struct RecurringLinkRow
{
    std::string id;
    QString name;
    QString detail; // "Monthly · $15.49"
    bool isSelected = false;
    bool isLinking = false;
    bool isFirst = false;
    bool isLast = false;

    bool operator==(const RecurringLinkRow &) const = default;
};

// The rows of a link's list: seriesId, name, detail, isSelected, isLinking, isFirst, isLast.
class RecurringLinkRows : public listmodel::KeyedList<RecurringLinkRow>
{

public:
    explicit RecurringLinkRows(QObject *parent = nullptr);
};

// Marks the first and the last of the rows, which their dividers go by.
void markEnds(std::vector<RecurringLinkRow> &rows);

// The cadence and the expected amount as a series' row reads them: "Monthly · ($15.49)".
QString recurringLinkDetail(const records::RecurringSeriesItem &series);

// Which failure text a link shows: the backend's, through the one mapping, or "Please try
// again." when it says nothing a person can use.
QString recurringLinkFailureText(const realtime::ClientError &error);

} // namespace fenlark::recurring
