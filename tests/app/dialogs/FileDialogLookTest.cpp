// Qt's own file dialog, as it opens where the desktop offers no dialog of its own, in the main
// window's palette: opening a statement and saving a copy, light and dark. Every text in it (the
// title, the path bar, the rows and the selected one, the filter box, the file name and the
// buttons) stands out from what it is drawn on. PNGs of the window and of the dialog at twice
// its size stay in the build folder to be looked at.
#include "ui/BrandFontLoader.h"
#include "ui/PaletteSystemAppearance.h"
#include "ui/Theme.h"
#include "ui/UiQml.h"
#include "ui/kit/KitMetrics.h"
#include "support/QuickItemSearch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using fenlark::testing::findItem;
using fenlark::testing::ItemSearch;

// The app's engine as it starts: its style, the kit's singletons and the engine's preparation.
struct Environment
{
    static Environment &get()
    {
        static Environment environment;
        return environment;
    }

    fenlark::ui::BrandFontLoader fonts;
    fenlark::ui::PaletteSystemAppearance appearance;
    fenlark::ui::Theme theme{appearance};
    std::unique_ptr<QQmlApplicationEngine> engine;

private:
    Environment()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        fonts.load();
        theme.metrics().setInstantMotion(true);
        QQuickStyle::setStyle(QStringLiteral("Fenlark.Style"));
        engine = std::make_unique<QQmlApplicationEngine>();
        fenlark::ui::prepareEngine(*engine, theme);
    }
};

// The main window without its controllers, and the app's dialogs for opening and saving a file.
const QByteArray kScene = R"qml(
import QtQuick
import QtQuick.Dialogs
import Fenlark.App
import Fenlark.Ui

MainWindow {
    appLock: null
    root: null
    passwordPrompt: null
    signInDriver: null
    hostedSignIn: null
    backend: null
    showLaunchSplash: false

    property alias openDialog: openDialog
    property alias saveDialog: saveDialog
    readonly property bool qtsOwnDialogs: (openDialog.options & FileDialog.DontUseNativeDialog)
                                          && (saveDialog.options & FileDialog.DontUseNativeDialog)

    OpenFileDialog {
        id: openDialog
        title: "Choose CSV or Excel file"
        nameFilters: ["CSV or Excel files (*.csv *.txt *.xlsx)", "All files (*)"]
    }
    SaveFileDialog {
        id: saveDialog
        title: "Save As"
    }
}
)qml";

double luminance(QRgb rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What the text is drawn on: the most common colour in its box.
QRgb groundOf(const QImage &image, const QRect &box)
{
    QHash<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    return ground;
}

// The text's own colour as it lands on the ground (a translucent one blends with it).
QRgb inkOn(const QColor &ink, QRgb ground)
{
    const double a = ink.alphaF();
    const auto mix = [a](int over, int under) { return int(std::lround(over * a + under * (1 - a))); };
    return qRgb(mix(ink.red(), qRed(ground)), mix(ink.green(), qGreen(ground)), mix(ink.blue(), qBlue(ground)));
}

// The shown texts below `root`: labels, button texts and the text of fields and boxes.
void collectTexts(QQuickItem *root, QList<QQuickItem *> &texts)
{
    if (!root->isVisible() || root->opacity() <= 0)
        return;
    if ((root->inherits("QQuickText") || root->inherits("QQuickTextInput")) && !root->property("text").toString().isEmpty())
        texts.append(root);
    for (QQuickItem *child : root->childItems())
        collectTexts(child, texts);
}

// The popup's own item: the ancestor of its title just below the window's overlay.
QQuickItem *popupItemOf(QQuickItem *inside)
{
    QQuickItem *item = inside;
    while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
        item = item->parentItem();
    return item;
}

constexpr int kFileSize = 30;

class FileDialogLookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(folder.path()).mkdir(QStringLiteral("statements"));
        for (const char *name : {"march.csv", "april.xlsx"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(QByteArray(kFileSize, 'x')), kFileSize);
        }
    }

    // The dialog open over the window in the scheme, every text of it checked, then rendered.
    void checkDialog(const char *dialogName, const char *scheme)
    {
        auto &env = Environment::get();
        env.theme.setPreference(QString::fromLatin1(scheme));
        QQmlComponent component(env.engine.get());
        component.setData(kScene, QUrl());
        std::unique_ptr<QObject> created(component.create());
        ASSERT_TRUE(created) << component.errorString().toStdString();
        auto *window = qobject_cast<QQuickWindow *>(created.get());
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

        QObject *dialog = window->property(dialogName).value<QObject *>();
        ASSERT_TRUE(dialog);
        // A desktop's own dialog would keep the desktop's scheme, not the app's.
        EXPECT_TRUE(window->property("qtsOwnDialogs").toBool()) << dialogName;
        dialog->setProperty("currentFolder", QUrl::fromLocalFile(folder.path()));
        if (qstrcmp(dialogName, "saveDialog") == 0)
            dialog->setProperty("selectedFile", QUrl::fromLocalFile(folder.filePath(QStringLiteral("transactions.csv"))));
        QMetaObject::invokeMethod(dialog, "open");
        // The folder's rows are listed on a thread of the folder model's; the last is the folder.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            QQuickItem *last = findItem(window->contentItem(), u"fileDialogDelegate2", ItemSearch::Shown);
            return last && last->property("fileName").toString() == u"statements";
        }));
        // A row picked with the keyboard is the selected one.
        QQuickItem *list = findItem(window->contentItem(), u"fileDialogListView", ItemSearch::Shown);
        ASSERT_TRUE(list);
        list->setProperty("currentIndex", 1);
        QQuickItem *selected = findItem(window->contentItem(), u"fileDialogDelegate1", ItemSearch::Shown);
        ASSERT_TRUE(selected);
        ASSERT_TRUE(QTest::qWaitFor([&] { return selected->property("highlighted").toBool(); }));
        QQuickItem *title = findItem(window->contentItem(), u"dialogTitleBarLabel", ItemSearch::Shown);
        ASSERT_TRUE(title);
        QQuickItem *popup = popupItemOf(title);
        ASSERT_TRUE(popup);
        const QImage image = window->grabWindow();
        ASSERT_FALSE(image.isNull());

        QList<QQuickItem *> texts;
        collectTexts(popup, texts);
        QStringList seen;
        for (QQuickItem *text : std::as_const(texts)) {
            const QString shown = text->property("text").toString();
            const QRect box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height())).toAlignedRect() & image.rect();
            if (box.isEmpty())
                continue;
            seen.append(shown);
            const QRgb ground = groundOf(image, box);
            const QRgb ink = inkOn(text->property("color").value<QColor>(), ground);
            EXPECT_GE(contrast(ink, ground), 4.5) << dialogName << " " << scheme << ": \"" << shown.toStdString() << "\" in "
                                                  << QColor(ink).name().toStdString() << " on " << QColor(ground).name().toStdString();
        }
        // The parts looked at: the title, the path bar's folders, the rows and their details, the
        // filter box or the file name, the buttons.
        const bool saving = qstrcmp(dialogName, "saveDialog") == 0;
        const QStringList parts{dialog->property("title").toString(), QStringLiteral("tmp"), QDir(folder.path()).dirName(),
                                QStringLiteral("april.xlsx"), QStringLiteral("march.csv"), QStringLiteral("statements"),
                                QStringLiteral("%1 bytes").arg(kFileSize),
                                QStringLiteral("CSV or Excel files (*.csv *.txt *.xlsx)"), QStringLiteral("Cancel")};
        for (const QString &part : parts) {
            if (saving && part.startsWith(u"CSV"))
                continue;
            EXPECT_TRUE(seen.contains(part)) << dialogName << " " << scheme << ": " << part.toStdString() << " not shown";
        }
        if (saving) {
            QQuickItem *fileName = findItem(popup, u"fileNameTextField", ItemSearch::Shown);
            ASSERT_TRUE(fileName) << scheme;
            EXPECT_TRUE(texts.contains(fileName)) << scheme;
        }

        const QString stem = QStringLiteral(RENDER_OUT "/file-dialog-%1-%2").arg(QString::fromLatin1(dialogName), QString::fromLatin1(scheme));
        EXPECT_TRUE(image.save(stem + QStringLiteral(".png")));
        const QRect dialogBox = popup->mapRectToScene(QRectF(0, 0, popup->width(), popup->height())).toAlignedRect().adjusted(-8, -8, 8, 8);
        EXPECT_TRUE(image.copy(dialogBox).scaled(dialogBox.size() * 2).save(stem + QStringLiteral("-2x.png")));
    }

    QTemporaryDir folder;
};

// The app's dialogs: opening starts at home; saving says "Save", starts where it is told with
// the suggested name, and Return in the file name saves what was typed there.
TEST_F(FileDialogLookTest, TheSaveDialogSavesATypedNameOnReturn)
{
    auto &env = Environment::get();
    env.theme.setPreference(QStringLiteral("light"));
    QQmlComponent component(env.engine.get());
    component.setData(kScene, QUrl());
    std::unique_ptr<QObject> created(component.create());
    ASSERT_TRUE(created) << component.errorString().toStdString();
    auto *window = qobject_cast<QQuickWindow *>(created.get());
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    // Opening starts at home, not wherever the app was started from.
    QObject *opening = window->property("openDialog").value<QObject *>();
    ASSERT_TRUE(opening);
    EXPECT_EQ(opening->property("currentFolder").toUrl(), QUrl::fromLocalFile(QDir::homePath()));
    QObject *dialog = window->property("saveDialog").value<QObject *>();
    ASSERT_TRUE(dialog);
    dialog->setProperty("suggestedFolder", QUrl::fromLocalFile(folder.path()));
    dialog->setProperty("suggestedFile", QUrl::fromLocalFile(folder.filePath(QStringLiteral("transactions.csv"))));
    QMetaObject::invokeMethod(dialog, "open");
    QQuickItem *fileName = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        fileName = findItem(window->contentItem(), u"fileNameTextField", ItemSearch::Shown);
        return fileName && fileName->property("text").toString() == u"transactions.csv";
    }));
    EXPECT_EQ(dialog->property("currentFolder").toUrl(), QUrl::fromLocalFile(folder.path()));
    QStringList buttons;
    QList<QQuickItem *> texts;
    collectTexts(popupItemOf(fileName), texts);
    for (QQuickItem *text : std::as_const(texts))
        buttons << text->property("text").toString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("Save"))) << buttons.join(u'|').toStdString();
    EXPECT_FALSE(buttons.contains(QStringLiteral("Open"))) << buttons.join(u'|').toStdString();

    fileName->forceActiveFocus();
    fileName->setProperty("text", QString());
    for (const QChar c : QStringLiteral("typed.csv"))
        QTest::keyClick(window, c.toLatin1());
    QSignalSpy accepted(dialog, SIGNAL(accepted()));
    QTest::keyClick(window, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return accepted.count() == 1; }, 2000)) << "Return saves";
    EXPECT_EQ(dialog->property("selectedFile").toUrl().fileName(), QStringLiteral("typed.csv"));
}

TEST_F(FileDialogLookTest, OpeningAStatementIsReadableInBothSchemes)
{
    for (const char *scheme : {"light", "dark"})
        checkDialog("openDialog", scheme);
}

TEST_F(FileDialogLookTest, SavingACopyIsReadableInBothSchemes)
{
    for (const char *scheme : {"light", "dark"})
        checkDialog("saveDialog", scheme);
}

} // namespace
