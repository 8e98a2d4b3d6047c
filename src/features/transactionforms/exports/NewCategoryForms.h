#pragma once

#include "features/transactionforms/exports/category/AddCategoryForm.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::transactionforms {

// What other features may ask of the transaction forms, provided through the feature registry: a
// new-category form. Main thread only.
class NewCategoryForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered with the window shell")

public:
    explicit NewCategoryForms(QObject *parent = nullptr);
    ~NewCategoryForms() override;

    // A new-category form starting with `name`, its groups kept current with the facade's; the
    // caller (QML) owns it. An empty `lockedType` leaves the type free; "expense" or "income"
    // fixes it.
    Q_INVOKABLE virtual fenlark::transactionforms::AddCategoryForm *newCategoryForm(const QString &name,
                                                                                   const QString &lockedType = {}) = 0;
};

} // namespace fenlark::transactionforms
