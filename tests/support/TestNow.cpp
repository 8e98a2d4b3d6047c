/*
 * Reads FENLARK_TEST_NOW afresh on each call; a value that does not parse gives the default moment
 * from one function and a reason from the other.
 */
#include "support/TestNow.h"

namespace fenlark::testing {

namespace {

const QDateTime kDefault(QDate(2027, 1, 15), QTime(12, 0));

QDateTime parsed()
{
    const QString text = qEnvironmentVariable("FENLARK_TEST_NOW");
    // Empty counts as unset, so it passes the validity check.
    if (text.isEmpty())
        return kDefault;
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace

QDateTime testNow()
{
    const QDateTime at = parsed();
    return at.isValid() ? at : kDefault;
}

bool testNowIsValid(QString *reason)
{
    if (parsed().isValid())
        return true;
    *reason = QStringLiteral("FENLARK_TEST_NOW=\"%1\" is not an ISO 8601 moment").arg(qEnvironmentVariable("FENLARK_TEST_NOW"));
    return false;
}

} // namespace fenlark::testing
