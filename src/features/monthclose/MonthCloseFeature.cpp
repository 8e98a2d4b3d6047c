#include "features/monthclose/MonthCloseFeature.h"

#include "features/accounts/exports/AccountDetailPanels.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::monthclose {

void registerMonthClose(shell::FeatureRegistry &registry)
{
    // The month close lives in the account detail screen's side panel. Accounts exports the
    // slot and this feature fills it, so accounts draws the panel without linking the month
    // close: the two meet only through accounts' exports.
    registry.whenProvided<accounts::AccountDetailPanels>([](accounts::AccountDetailPanels &panels) {
        panels.setMonthClose(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/MonthClose/MonthClosePanel.qml")));
    });
}

} // namespace fenlark::monthclose
