/*
 * Draws one settings category in a test window around a signed-in shell. The constructor signs the
 * harness in, provides the fake household access and builds the shell; show() then writes the
 * category's type name into a QML frame and hands it the shell, its stores and the fixture's
 * panels, toaster and router. renders() wraps show() as a function of the size, so a scene can be
 * drawn again at another one. The views of one test share these objects, so a router or toaster
 * changed through one view is changed for the next.
 */
#pragma once

#include "../../backend/facade/StoreHarness.h"
#include "support/FakeHouseholdAccess.h"
#include "support/FakeTimers.h"
#include "support/QuickViewWindow.h"
#include "support/SceneRenders.h"

#include "features/settings/exports/SettingsPanels.h"
#include "features/settings/page/SettingsRouter.h"
#include "shell/AuthenticatedShell.h"
#include "shell/FeatureRegistry.h"
#include "shell/SettingsToaster.h"

#include <memory>

namespace fenlark::settings::testing {

// A settings category drawn in a window the way the settings page loads it, with the initial
// properties every category takes, over the facade on a fake client; renders go to the build
// folder to be looked at.
class SettingsCategoryViews : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    SettingsCategoryViews()
    {
        h.signInAndArm();
        features.provide<household::HouseholdAccess>(access);
        shell::AuthenticatedShell::Dependencies d;
        // The shell gets bare pointers to the facade and to features, so both have to outlive it.
        d.backend = h.facade.get();
        d.features = &features;
        d.timers = timers;
        shellObject = std::make_unique<shell::AuthenticatedShell>(std::move(d));
        pump();
    }

    // `type` is the category's QML type ("SettingsTagsCategory").
    std::unique_ptr<fenlark::testing::QuickViewWindow> show(const QString &type, QSize size, bool locked = false)
    {
        // The type name takes the place of %1. Each required property of the frame needs an entry
        // of the same name in the map below, since QML does not create an object whose required
        // property is left unset.
        const QByteArray qml = QStringLiteral(R"(
            import QtQuick
            import Fenlark.Ui
            import Fenlark.Shell
            import Fenlark.Settings.Exports
            import Fenlark.Settings
            Rectangle {
                id: frame
                required property AuthenticatedShell shell
                required property SessionPageStores stores
                required property SettingsPanels panels
                required property SettingsToaster toaster
                required property SettingsRouter router
                required property bool isLocked
                color: Theme.background
                Flickable {
                    anchors.fill: parent
                    contentHeight: category.implicitHeight + 2 * SettingsMetrics.pagePaddingTop
                    %1 {
                        id: category
                        x: SettingsMetrics.pagePaddingH
                        y: SettingsMetrics.pagePaddingTop
                        width: Math.min(frame.width - 2 * SettingsMetrics.pagePaddingH, SettingsMetrics.contentMaxWidth)
                        shell: frame.shell
                        stores: frame.stores
                        panels: frame.panels
                        toaster: frame.toaster
                        router: frame.router
                        isLocked: frame.isLocked
                    }
                }
                SettingsToastView {
                    anchors.fill: parent
                    toaster: frame.toaster
                    activity: frame.shell.toasts
                }
            })")
                                   .arg(type)
                                   .toUtf8();
        // The map holds bare pointers to the fixture's members, so the returned window has to go
        // before the fixture does.
        auto view = std::make_unique<fenlark::testing::QuickViewWindow>(
            qml,
            QVariantMap{{QStringLiteral("shell"), QVariant::fromValue<QObject *>(shellObject.get())},
                        {QStringLiteral("stores"), QVariant::fromValue<QObject *>(shellObject->stores())},
                        {QStringLiteral("panels"), QVariant::fromValue<QObject *>(&panels)},
                        {QStringLiteral("toaster"), QVariant::fromValue<QObject *>(&toaster)},
                        {QStringLiteral("router"), QVariant::fromValue<QObject *>(&router)},
                        {QStringLiteral("isLocked"), locked}},
            size, QStringLiteral(SETTINGS_RENDER_DIR));
        pump();
        return view;
    }

    fenlark::testing::SceneRenders renders(const QString &type, bool locked = false)
    {
        // The type is captured by value and outlives the caller's string, but the function still
        // needs the living fixture through this.
        return {QStringLiteral("settings"), [this, type, locked](QSize size) { return show(type, size, locked); }};
    }

    // Members are built in the order written: timers stands before toaster, whose initializer
    // reads it, and features before shellObject, so that the shell is destroyed first.
    std::shared_ptr<fenlark::testing::FakeTimers> timers = std::make_shared<fenlark::testing::FakeTimers>();
    fenlark::testing::FakeHouseholdAccess access;
    shell::FeatureRegistry features;
    std::unique_ptr<shell::AuthenticatedShell> shellObject;
    SettingsPanels panels;
    shell::SettingsToaster toaster{timers};
    SettingsRouter router;
};

} // namespace fenlark::settings::testing
