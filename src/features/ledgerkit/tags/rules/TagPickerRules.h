#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>
#include <vector>

namespace fenlark::records {
struct BudgetTag;
}

namespace fenlark::transactions::tags {

inline constexpr qsizetype kMaxTagNameLength = 40;

// The colours offered for a new tag, the first being the default.
QStringList colorPalette();
// The search text without blanks and line breaks at either end.
QString trimmedTerm(const QString &searchTerm);
// Indexes of the tags to list, in the given order: all of them for a blank term, else those
// whose name contains the term, ignoring case.
std::vector<std::size_t> filteredTags(const std::vector<records::BudgetTag> &tags, const QString &searchTerm);
// A non-blank term that no tag's name equals, ignoring case.
bool canCreateTag(const std::vector<records::BudgetTag> &tags, const QString &searchTerm);
// Why a trimmed name cannot be a tag's name; nothing when it can (1 to 40 characters).
std::optional<QString> tagNameProblem(const QString &trimmedName);

} // namespace fenlark::transactions::tags
