#pragma once

#include "features/assistant/records/AssistantLists.h"

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace fenlark::assistant::history {

// Rows under one heading, in the order given.
struct Section
{
    QString title;
    std::vector<AssistantThreadRow> rows;
    bool operator==(const Section &) const = default;
};

// The rows without repeated threads; the first one stays.
std::vector<AssistantThreadRow> uniqueRows(const std::vector<AssistantThreadRow> &rows);
// "Today", "Yesterday", "Previous 7 days", "Previous 30 days", then the month ("March", or
// "March 2024" in another year), counting calendar days in `zone`.
QString sectionTitle(double lastMessageAt, const QDateTime &now, const QTimeZone &zone);
// Each section's title and the positions of its rows in `rows`: sections in the order of their
// first row; a row out of order joins its title's section.
std::vector<std::pair<QString, std::vector<std::size_t>>>
sectionPositions(const std::vector<AssistantThreadRow> &rows, const std::function<QString(const AssistantThreadRow &)> &titleOf);
// The sections themselves, as sectionPositions orders them.
std::vector<Section> groupSections(const std::vector<AssistantThreadRow> &rows, const QDateTime &now,
                                   const QTimeZone &zone);
// The same, with each row's title given by `titleOf` (sectionTitle, or one kept from it).
std::vector<Section> groupSections(const std::vector<AssistantThreadRow> &rows,
                                   const std::function<QString(const AssistantThreadRow &)> &titleOf);
// "Just now", "5m ago", "3h ago", then "Mar 5" ("Mar 5, 2024" in another year), counting
// elapsed time.
QString relativeTime(double lastMessageAt, const QDateTime &now, const QTimeZone &zone);

} // namespace fenlark::assistant::history
