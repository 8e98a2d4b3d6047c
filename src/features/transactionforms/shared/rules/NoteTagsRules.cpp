/*
 * Turns a set of chosen tag ids into the ordered chips a form draws. It walks the tags rather than
 * the ids and then sorts by name; the view's rows are built from that same result, so both
 * functions agree on content and order.
 */
#include "features/transactionforms/shared/rules/NoteTagsRules.h"

#include "backend/records/BudgetTag.h"
#include "backend/records/QtText.h"
#include "ui/kit/ColorMath.h"

#include <QCollator>
#include <QVariantMap>

#include <algorithm>

namespace fenlark::transactionforms::notetags {

namespace {

using records::qstr;

} // namespace

std::vector<records::BudgetTag> selectedTags(const std::set<std::string> &selectedIds,
                                             const std::vector<records::BudgetTag> &tags)
{
    std::vector<records::BudgetTag> chosen;
    for (const records::BudgetTag &tag : tags)
        if (selectedIds.contains(tag.id.str()))
            chosen.push_back(tag);
    // One collator, in the default locale, serves the whole sort. The sort has to be stable
    // because "Bills" and "bills" compare as equal here.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(chosen.begin(), chosen.end(), [&collator](const records::BudgetTag &a, const records::BudgetTag &b) {
        return collator.compare(qstr(a.name.view()), qstr(b.name.view())) < 0;
    });
    return chosen;
}

QVariantList chipRows(const std::set<std::string> &selectedIds, const std::vector<records::BudgetTag> &tags)
{
    QVariantList rows;
    for (const records::BudgetTag &tag : selectedTags(selectedIds, tags)) {
        // A colour that can't be read still gives the key, with an empty string, so each row has
        // the same three keys. Red 255, green 136, blue 0 gives "#ff8800".
        const auto color = ui::kit::colorFromHex(qstr(tag.color.view()));
        rows.append(QVariantMap{{QStringLiteral("id"), qstr(tag.id.view())},
                                {QStringLiteral("name"), qstr(tag.name.view())},
                                {QStringLiteral("color"), color ? color->name(QColor::HexRgb) : QString()}});
    }
    return rows;
}

} // namespace fenlark::transactionforms::notetags
