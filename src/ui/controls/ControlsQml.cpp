#include "ui/controls/ControlsQml.h"

#include "ui/Theme.h"
#include "ui/controls/DesktopTheme.h"
#include "ui/controls/ControlColors.h"
#include "ui/controls/DropdownPresenter.h"
#include "ui/controls/SearchFieldColors.h"
#include "ui/controls/WebColor.h"
#include "ui/controls/WebColors.h"
#include "ui/controls/TextFont.h"

#include <QQmlEngine>

namespace fenlark::ui {

namespace {
constexpr auto kUri = "Fenlark.Ui";
} // namespace

void registerControlsSingletons(Theme &theme)
{
    qmlRegisterSingletonInstance(kUri, 1, 0, "WebColor", new WebColor(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "WebColors", new WebColors(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "DesktopTheme", new DesktopTheme(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "SearchFieldColors", new SearchFieldColors(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "ControlColors", new ControlColors(theme, &theme));
    qmlRegisterSingletonInstance(kUri, 1, 0, "TextFont", new TextFont(theme, &theme));
    // The application's one dropdown presenter.
    qmlRegisterSingletonInstance(kUri, 1, 0, "DropdownPresenter", new DropdownPresenter(&theme));
}

} // namespace fenlark::ui
