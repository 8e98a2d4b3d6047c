#pragma once

#include "ui/page/SectionValue.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::accounts {

// The details card of the add and edit forms: the institution, the last four digits and who sees
// the account.
struct AccountDetailsCard
{
    Q_GADGET
    QML_ANONYMOUS
    FENLARK_VALUE(QString, issuer);
    FENLARK_VALUE(QString, institutionText);
    FENLARK_VALUE(bool, institutionChosen);
    // The institution the row's logo is drawn for; "" for none.
    FENLARK_VALUE(QString, institutionLogoName);
    // No preset is named exactly: the issuer is typed in a field.
    FENLARK_VALUE(bool, showsIssuerField);
    FENLARK_VALUE(QString, last4);
    FENLARK_VALUE(QString, visibility);
    FENLARK_VALUE(bool, isPrivate);
    bool operator==(const AccountDetailsCard &) const = default;

    // The card of an account whose institution is the issuer typed or chosen.
    static AccountDetailsCard typed(const QString &issuer, const QString &last4, const QString &visibility);
};

} // namespace fenlark::accounts
