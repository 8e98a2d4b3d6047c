/*
 * Registers the embedded .ttf files once, either on a worker thread begun by startLoading() or
 * directly inside load(). Both ways run registerFonts(), which fills the family list and the
 * result. Call load() before reading the families, since it waits for the worker to finish writing
 * them.
 */
#include "ui/BrandFontLoader.h"

#include "ui/UiLogging.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QThread>

namespace fenlark::ui {

namespace {
constexpr auto kFontFolder = ":/fenlark/fonts";
}

BrandFontLoader::BrandFontLoader() = default;

BrandFontLoader::~BrandFontLoader()
{
    // The worker writes to this object's members, so it has to end before they are destroyed.
    if (m_loading)
        m_loading->wait();
}

void BrandFontLoader::startLoading()
{
    if (m_attempted)
        return;
    m_attempted = true;
    // The font database is safe to use from any thread.
    m_loading.reset(QThread::create([this] { registerFonts(); }));
    m_loading->start();
}

bool BrandFontLoader::load()
{
    if (m_loading) {
        m_loading->wait();
        // With the thread gone, later calls take the m_attempted branch and return the stored
        // result.
        m_loading.reset();
        return m_ok;
    }
    if (m_attempted)
        return m_ok;
    m_attempted = true;
    registerFonts();
    return m_ok;
}

void BrandFontLoader::registerFonts()
{
    bool ok = true;
    int count = 0;
    QDirIterator it(QString::fromLatin1(kFontFolder), {QStringLiteral("*.ttf")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        ++count;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            qCWarning(lcFonts) << "could not register font" << path;
            // One failed file makes the whole result false, but the loop goes on so that the other
            // fonts are registered.
            ok = false;
            continue;
        }
        m_families += QFontDatabase::applicationFontFamilies(id);
    }
    if (count == 0) {
        qCWarning(lcFonts) << "no brand fonts embedded under" << kFontFolder;
        ok = false;
    }
    m_families.sort();
    m_families.removeDuplicates();
    m_ok = ok;
}

} // namespace fenlark::ui
