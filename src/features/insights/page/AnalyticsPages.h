#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::insights {

class AnalyticsPageModel;

// Makes the analytics page's model from what the window shell gives every page, wired to the
// facade, the household's analytics store, the shared period, the navigator and the side panel.
class AnalyticsPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/insights/page/AnalyticsPageModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit AnalyticsPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the page); null without a shell or stores.
    Q_INVOKABLE fenlark::insights::AnalyticsPageModel *make(fenlark::shell::AuthenticatedShell *shell,
                                                            fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::insights
