#include "ui/controls/ControlsQml.h"

#include "ui/Theme.h"
#include "ui/controls/DropdownPresenter.h"
#include "ui/controls/TextFont.h"

#include <QQmlEngine>

namespace fenlark::ui {

namespace {
constexpr auto kUri = "Fenlark.Ui";
} // namespace

void registerControlsSingletons(Theme &theme)
{
    qmlRegisterSingletonInstance(kUri, 1, 0, "TextFont", new TextFont(theme, &theme));
    // The application's one dropdown presenter.
    qmlRegisterSingletonInstance(kUri, 1, 0, "DropdownPresenter", new DropdownPresenter(&theme));
}

} // namespace fenlark::ui
