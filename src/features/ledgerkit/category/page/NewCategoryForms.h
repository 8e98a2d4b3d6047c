#pragma once

#include "features/ledgerkit/category/page/AddCategoryForm.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::transactionforms {

class NewCategoryServices;

// Makes new-category forms over what the transaction forms provide; provided through the feature
// registry to the pages that open one. Main thread only.
class NewCategoryForms : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("registered with the window shell")

public:
    explicit NewCategoryForms(NewCategoryServices &services, QObject *parent = nullptr);
    ~NewCategoryForms() override;

    // A new-category form starting with `name`, its groups kept current with the household's; the
    // caller (QML) owns it. An empty `lockedType` leaves the type free; "expense" or "income"
    // fixes it.
    Q_INVOKABLE fenlark::transactionforms::AddCategoryForm *newCategoryForm(const QString &name, const QString &lockedType = {});

private:
    QPointer<NewCategoryServices> m_services;
};

} // namespace fenlark::transactionforms
