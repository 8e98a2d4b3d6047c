/*
 * Narrows categories and accounts to what a typed search matches, and builds the second line of an
 * account's row. Both filters reduce the term through the same helper and return copies in the
 * order given, leaving the input untouched. They keep no state, so a caller runs them again
 * whenever the term, the records or the other side's account changes.
 */
#include "features/transactionforms/shared/rules/ChooserRules.h"

#include "backend/records/BudgetAccount.h"
#include "backend/records/BudgetCategory.h"
#include "backend/records/QtText.h"

#include <QCoreApplication>

namespace fenlark::transactionforms::choosers {

namespace {

QString query(const QString &term)
{
    return term.trimmed().toLower();
}

using records::qstr;

} // namespace

std::vector<records::BudgetCategory> filterCategories(const std::vector<records::BudgetCategory> &categories,
                                                      const QString &term)
{
    const QString q = query(term);
    if (q.isEmpty())
        return categories;
    std::vector<records::BudgetCategory> out;
    for (const auto &category : categories)
        if (qstr(category.name.view()).toLower().contains(q))
            out.push_back(category);
    return out;
}

std::vector<records::BudgetAccount> filterAccounts(const std::vector<records::BudgetAccount> &accounts, const QString &term,
                                                   const std::string &otherSideId)
{
    const QString q = query(term);
    std::vector<records::BudgetAccount> out;
    for (const auto &account : accounts) {
        // Tested before the search, so the other side's account stays out even when its name
        // matches; an empty id leaves nobody out.
        if (!otherSideId.empty() && account.id.view() == otherSideId)
            continue;
        // One hit anywhere in a text is enough: the term "23" finds the last four digits 1234.
        const bool keeps = q.isEmpty() || qstr(account.name.view()).toLower().contains(q)
            || QString::fromStdString(account.institutionLabel()).toLower().contains(q)
            || qstr(account.last4.view()).contains(q);
        if (keeps)
            out.push_back(account);
    }
    return out;
}

QString accountChoiceSubtitle(const records::BudgetAccount &account)
{
    const QString type = records::label(account.type);
    const QString institution = QString::fromStdString(account.institutionLabel());
    if (account.last4.empty())
        return QCoreApplication::translate("TransactionChoosers", "%1 · %2", "account type · institution").arg(type, institution);
    // One call fills all three places in a single pass, so a "%1" inside an institution's name
    // stays as it is. The text after the pattern is part of the translation's lookup key.
    return QCoreApplication::translate("TransactionChoosers", "%1 · %2 #%3", "account type · institution #last four digits")
        .arg(type, institution, qstr(account.last4.view()));
}

} // namespace fenlark::transactionforms::choosers
