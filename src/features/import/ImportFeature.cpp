#include "features/import/ImportFeature.h"

#include "features/settings/exports/SettingsPanels.h"
#include "shell/FeatureRegistry.h"

namespace fenlark::imports {

void registerImport(shell::FeatureRegistry &registry)
{
    // The page lives in the settings page's "importCSV" panel. Settings exports the slot and
    // this feature fills it, so settings draws the panel without linking the import: the two
    // meet only through settings' exports.
    registry.whenProvided<settings::SettingsPanels>([](settings::SettingsPanels &panels) {
        panels.setImportPanel(QUrl(QStringLiteral("qrc:/qt/qml/Fenlark/Import/ImportPanel.qml")));
    });
}

} // namespace fenlark::imports
