#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
class SessionPageStores;
}

namespace fenlark::support {

class IssueReportModel;

// Makes the contact-support form's model from what the window shell gives every panel: the
// household's facade, the window's navigation crumbs and whether the app runs on its embedded
// backend.
class SupportPages : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/support/page/IssueReportModel.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    Q_MOC_INCLUDE("shell/SessionPageStores.h")

public:
    explicit SupportPages(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // Owned by `owner` (the panel); null without a shell or stores.
    Q_INVOKABLE fenlark::support::IssueReportModel *makeReport(fenlark::shell::AuthenticatedShell *shell,
                                                              fenlark::shell::SessionPageStores *stores, QObject *owner) const;
};

} // namespace fenlark::support
