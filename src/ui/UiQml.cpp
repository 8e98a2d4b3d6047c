#include "ui/UiQml.h"

#include "ui/IconImageProvider.h"
#include "ui/Theme.h"
#include "ui/kit/KitMetrics.h"
#include "ui/controls/ControlsQml.h"

#include <QQmlEngine>

namespace fenlark::ui {

void registerUiSingletons(Theme &theme)
{
    qmlRegisterSingletonInstance("Fenlark.Ui", 1, 0, "Theme", &theme);
    qmlRegisterSingletonInstance("Fenlark.Ui", 1, 0, "Kit", &theme.metrics());
    registerControlsSingletons(theme);
}

void prepareEngine(QQmlEngine &engine)
{
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QString::fromLatin1(IconImageProvider::providerId), new IconImageProvider);
}

} // namespace fenlark::ui
