#pragma once

#include "features/dashboard/page/DashboardPageParts.h"
#include "shell/AuthenticatedShell.h"
#include "shell/SessionPageStores.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::dashboard {

// Makes the parts of a dashboard page from what the window shell gives every page.
class DashboardPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DashboardPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::dashboard::DashboardPageParts *make(fenlark::shell::AuthenticatedShell *shell,
                                                       fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::dashboard
