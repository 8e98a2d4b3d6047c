#include "ui/controls/ControlsQml.h"

#include "ui/EngineSingletons.h"
#include "ui/Theme.h"
#include "ui/controls/DropdownPresenter.h"
#include "ui/controls/TextFont.h"

#include <QQmlEngine>

namespace fenlark::ui {

namespace {
constexpr auto kUri = "Fenlark.Ui";
} // namespace

void registerControlsSingletonTypes()
{
    registerEngineSingleton<TextFont>(kUri, "TextFont");
    registerEngineSingleton<DropdownPresenter>(kUri, "DropdownPresenter");
}

void provideControlsSingletons(QQmlEngine &engine, Theme &theme)
{
    // Children of the engine: they go with it.
    setEngineSingleton(engine, "TextFont", new TextFont(theme, &engine));
    // The engine's one dropdown presenter.
    setEngineSingleton(engine, "DropdownPresenter", new DropdownPresenter(&engine));
}

} // namespace fenlark::ui
