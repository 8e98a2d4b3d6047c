#pragma once

#include "backend/records/RecurringSeriesItem.h"

#include <QObject>

#include <optional>
#include <string>
#include <vector>

namespace fenlark::recurring {

// What other pages read of the household's recurring series: the live list (none until it first
// arrives, from the offline snapshot or the server) and the text of its last load failure. The
// recurring store implements it. Main thread only.
class RecurringSeriesList : public QObject
{
    Q_OBJECT

public:
    explicit RecurringSeriesList(QObject *parent = nullptr);
    ~RecurringSeriesList() override;

    virtual const std::optional<std::vector<records::RecurringSeriesItem>> &series() const = 0;
    virtual const std::optional<std::string> &loadErrorMessage() const = 0;
    // Opens the list's feed, and the calendar's, unless they are open; cheap to call again.
    virtual void start() = 0;

Q_SIGNALS:
    void seriesChanged();
    void loadErrorMessageChanged();
};

} // namespace fenlark::recurring
