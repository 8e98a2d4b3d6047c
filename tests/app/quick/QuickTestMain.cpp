#include "app/tips/TipCenter.h"
#include "platform/core/Clock.h"
#include "platform/tips/TipStore.h"
#include "support/TestNow.h"
#include "ui/BrandFontLoader.h"
#include "ui/EngineSingletons.h"
#include "ui/PaletteSystemAppearance.h"
#include "ui/Theme.h"
#include "ui/UiQml.h"

#include <QGuiApplication>
#include <QObject>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QtQuickTest>

#include <memory>

// Builds the design kit's objects once for the whole run; each test file gets a fresh engine.
class QuickTestSetup : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void applicationAvailable()
    {
        QStandardPaths::setTestModeEnabled(true);
        QGuiApplication::setOrganizationName(QStringLiteral("FenlarkTests"));
        QGuiApplication::setApplicationName(QStringLiteral("fenlark-quick-tests"));
        m_fonts.load();
        m_appearance = std::make_unique<fenlark::ui::PaletteSystemAppearance>();
        m_theme = std::make_unique<fenlark::ui::Theme>(*m_appearance);
        // Tips remembered in a settings file of this run only.
        m_tipSettings = std::make_unique<QSettings>(m_tipFolder.filePath(QStringLiteral("tips.ini")),
                                                    QSettings::IniFormat);
        m_tipStore = std::make_unique<fenlark::tips::TipStore>(*m_tipSettings);
        m_tips = std::make_unique<fenlark::app::TipCenter>(*m_tipStore);
        fenlark::ui::registerEngineSingleton<fenlark::app::TipCenter>("Fenlark.Tips", "Tips");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        fenlark::ui::prepareEngine(*engine, *m_theme, m_clock);
        fenlark::ui::setEngineSingleton(*engine, "Tips", m_tips.get());
    }

    // Each test file starts from the system scheme, whatever the previous one left.
    void cleanupTestCase() { m_theme->setPreference(QStringLiteral("system")); }

private:
    // The moment the run is pinned to (FENLARK_TEST_NOW), moving on as the tests go.
    std::shared_ptr<const fenlark::platform::Clock> m_clock =
        std::make_shared<fenlark::platform::ManualClock>(fenlark::testing::testNow(), fenlark::platform::ManualClock::Motion::Running);
    fenlark::ui::BrandFontLoader m_fonts;
    std::unique_ptr<fenlark::ui::PaletteSystemAppearance> m_appearance;
    std::unique_ptr<fenlark::ui::Theme> m_theme;
    QTemporaryDir m_tipFolder;
    std::unique_ptr<QSettings> m_tipSettings;
    std::unique_ptr<fenlark::tips::TipStore> m_tipStore;
    std::unique_ptr<fenlark::app::TipCenter> m_tips;
};

QUICK_TEST_MAIN_WITH_SETUP(fenlark, QuickTestSetup)

#include "QuickTestMain.moc"
