#include "ui/controls/ControlsQml.h"

#include "ui/Theme.h"
#include "ui/controls/DesktopTheme.h"
#include "ui/controls/MacControlColors.h"
#include "ui/controls/MacDropdownPresenter.h"
#include "ui/controls/MacSearchFieldColors.h"
#include "ui/controls/MacWebColor.h"
#include "ui/controls/MacWebColors.h"
#include "ui/controls/TextFont.h"

#include <QQmlEngine>

namespace fenlark::ui {

namespace {
constexpr auto kUri = "Fenlark.Ui";
} // namespace

void registerControlsSingletons(Theme &theme)
{
    qmlRegisterSingletonInstance(kUri, 1, 0, "MacWebColor", new MacWebColor(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "MacWebColors", new MacWebColors(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "DesktopTheme", new DesktopTheme(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "MacSearchFieldColors", new MacSearchFieldColors(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "MacControlColors", new MacControlColors(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "TextFont", new TextFont(theme, &theme));
    // The application's one dropdown presenter.
    qmlRegisterSingletonInstance(kUri, 1, 0, "MacDropdownPresenter", new MacDropdownPresenter(&theme));
}

} // namespace fenlark::ui
