/*
 * Turns a decision's version, source and resolution into one translated sentence, or no value when
 * the version or source is not a known one.
 */
#include "backend/records/TransactionCategorizationDecision.h"

#include <QCoreApplication>

namespace fenlark::records {

namespace {

struct CategorizationTr
{
    // Gives tr() to a plain struct; translations are looked up under this context name, so
    // renaming it loses them.
    Q_DECLARE_TR_FUNCTIONS(CategorizationDecision)
};

} // namespace

std::optional<std::string> TransactionCategorizationDecision::explanationText() const
{
    if (version != 1)
        return std::nullopt;
    // Changes the wording only for "explicit_rule" and "household_history"; the other sources have
    // one fixed sentence each.
    const bool automatic = resolution == "automatic";
    QString text;
    if (source == "explicit_rule")
        text = automatic ? CategorizationTr::tr("Categorized by your rule") : CategorizationTr::tr("Suggested by your rule");
    else if (source == "household_history")
        text = automatic ? CategorizationTr::tr("Categorized from your past choices") : CategorizationTr::tr("Suggested from your past choices");
    else if (source == "starter")
        text = CategorizationTr::tr("Suggested from the payment description");
    else if (source == "bank")
        text = CategorizationTr::tr("Suggested from transaction details");
    else if (source == "bank_confident")
        text = CategorizationTr::tr("Categorized from your bank's details");
    else
        return std::nullopt;
    return text.toStdString();
}

} // namespace fenlark::records
