#pragma once

#include "features/bankconnections/store/BankBackfillStore.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

namespace fenlark::shell {
class AuthenticatedShell;
}

namespace fenlark::bankconnections {

class BankBackfillPresenter;

// The history import screen's model as its view names it; the presenter makes it.
struct BankBackfillStoreForeign
{
    Q_GADGET
    QML_FOREIGN(fenlark::bankconnections::BankBackfillStore)
    QML_NAMED_ELEMENT(BankBackfillStore)
    QML_UNCREATABLE("The history import's presenter makes its screens.")
};

// Makes the models of the bank links' window overlays over a window's shell.
class BankConnectionsViews : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_MOC_INCLUDE("features/bankconnections/page/BankBackfillPresenter.h")
    Q_MOC_INCLUDE("shell/AuthenticatedShell.h")
    // The link sheet's view, loaded by address so that the web engine's module loads with the
    // first sheet only.
    Q_PROPERTY(QUrl linkSheetUrl READ linkSheetUrl CONSTANT FINAL)

public:
    explicit BankConnectionsViews(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    static QUrl linkSheetUrl() { return QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/LedgerKit/BankLink/PlaidLinkSheet.qml")); }

    // The window's history import presenter, listening to the app's announcements over the app's
    // facade and the shell's timers; owned by `owner`, null without a shell.
    Q_INVOKABLE fenlark::bankconnections::BankBackfillPresenter *makeBackfill(fenlark::shell::AuthenticatedShell *shell,
                                                                              QObject *owner) const;
};

} // namespace fenlark::bankconnections
