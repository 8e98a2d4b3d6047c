#pragma once

#include "features/assistant/records/AssistantReplyParts.h"

#include <QString>

#include <optional>

namespace fenlark::assistant::table {

// A row of a reply table as one line: the primary cell, the value cells, the detail cells
// under it, and what a screen reader says.
struct RowTexts
{
    QString primary;
    QString value;
    std::optional<QString> detail;
    QString accessibleName;
    bool operator==(const RowTexts &) const = default;
};

RowTexts rowTexts(const AssistantTable &table, const AssistantTable::Row &row);
// Shown in place of rows when there are none.
QString emptyText();

} // namespace fenlark::assistant::table
