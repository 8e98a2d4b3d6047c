/*
 * Builds the strings the questions show: texts cut to the limit, the transaction summary, the
 * character counter, names and dates. The functions keep no state, and lengths are counted in
 * UTF-16 code units throughout, so the cut and the counter agree.
 */
#include "features/household/questions/rules/QuestionTexts.h"

#include "backend/records/BudgetTransaction.h"
#include "ui/MoneyText.h"
#include "ui/kit/FigureFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextBoundaryFinder>

#include <cmath>

namespace fenlark::household::questions {

QString limitQuestionText(const QString &text)
{
    if (text.size() <= kQuestionTextLimit)
        return text;
    // The last character boundary that keeps the text within the limit, so an emoji or a flag
    // straddling it goes whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // An emoji of two code units at indexes 279 and 280 has position 280 in its middle; the step
    // back lands on 279, and 279 units remain.
    finder.setPosition(kQuestionTextLimit);
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    const qsizetype end = std::max<qsizetype>(finder.position(), 0);
    return text.left(end);
}

QString questionTransactionSummary(const records::BudgetTransaction &transaction)
{
    const std::string_view title = transaction.resolvedTitle().view();
    // Both values go into one arg call, so a title that itself contains "%2" is not filled in.
    return QCoreApplication::translate("TransactionQuestions", "%1 \u00B7 %2", "title · amount")
        .arg(QString::fromUtf8(title.data(), qsizetype(title.size())), ui::MoneyText::full(std::fabs(transaction.amount)));
}

QuestionCounter questionCharacterCounter(const QString &text)
{
    const auto count = text.size();
    // 259 units do not warn, 260 do.
    return {QStringLiteral("%1/%2").arg(count).arg(kQuestionTextLimit),
            QCoreApplication::translate("TransactionQuestions", "%1 of %2 characters").arg(count).arg(kQuestionTextLimit),
            count >= kQuestionTextWarning};
}

QString partnerName(const std::optional<QString> &partnerLabel)
{
    return partnerLabel ? *partnerLabel : QCoreApplication::translate("TransactionQuestions", "your partner");
}

QString capitalizedFirst(const QString &text)
{
    if (text.isEmpty())
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype first = std::max<qsizetype>(finder.toNextBoundary(), 1);
    return text.left(first).toUpper() + text.mid(first);
}

QString questionDateText(double milliseconds)
{
    // The day is taken in the device's time zone, so one instant can show different dates in
    // different places.
    const QDate day = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds)).date();
    return ui::kit::shortDate(day.toString(QStringLiteral("yyyy-MM-dd")), false);
}

} // namespace fenlark::household::questions
