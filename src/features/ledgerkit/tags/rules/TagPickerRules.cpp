/*
 * Decides what a tag picker offers for the text typed so far: which existing tags to list, whether
 * a new one may be made, and what is wrong with a name. The functions keep no state, and filtering
 * and creating both trim the term first, so they judge the same text.
 */
#include "features/ledgerkit/tags/rules/TagPickerRules.h"

#include "backend/records/BudgetTag.h"

#include <QCoreApplication>

namespace fenlark::transactions::tags {

QStringList colorPalette()
{
    return {QStringLiteral("#0477D9"), QStringLiteral("#16A34A"), QStringLiteral("#F59E0B"), QStringLiteral("#DC2626"),
            QStringLiteral("#8B5CF6"), QStringLiteral("#0D9488"), QStringLiteral("#DB2777"), QStringLiteral("#64748B")};
}

QString trimmedTerm(const QString &searchTerm)
{
    return searchTerm.trimmed();
}

std::vector<std::size_t> filteredTags(const std::vector<records::BudgetTag> &tags, const QString &searchTerm)
{
    const QString term = trimmedTerm(searchTerm);
    std::vector<std::size_t> kept;
    kept.reserve(tags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // Matching is by part here but by whole name in canCreateTag: with a tag "Food", the term
        // "foo" lists it and may still become a new tag.
        if (term.isEmpty() || QString::fromStdString(tags[i].name).contains(term, Qt::CaseInsensitive))
            kept.push_back(i);
    }
    return kept;
}

bool canCreateTag(const std::vector<records::BudgetTag> &tags, const QString &searchTerm)
{
    const QString term = trimmedTerm(searchTerm);
    if (term.isEmpty())
        return false;
    for (const records::BudgetTag &tag : tags) {
        if (QString::fromStdString(tag.name).compare(term, Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

std::optional<QString> tagNameProblem(const QString &trimmedName)
{
    // The caller trims first; a name of blanks alone is not empty and would pass.
    if (trimmedName.isEmpty())
        return QCoreApplication::translate("TagPicker", "Type a name for the tag.");
    // Counted in characters, so that an emoji counts once.
    if (trimmedName.toUcs4().size() > kMaxTagNameLength)
        return QCoreApplication::translate("TagPicker", "Tag names can be at most %1 characters.").arg(kMaxTagNameLength);
    return std::nullopt;
}

} // namespace fenlark::transactions::tags
