#include "ui/BrandFontLoader.h"

#include "ui/UiLogging.h"

#include <QDirIterator>
#include <QFontDatabase>

namespace fenlark::ui {

namespace {
constexpr auto kFontFolder = ":/fenlark/fonts";
}

bool BrandFontLoader::load()
{
    if (m_attempted)
        return m_ok;
    m_attempted = true;
    bool ok = true;
    int count = 0;
    QDirIterator it(QString::fromLatin1(kFontFolder), {QStringLiteral("*.ttf")}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        ++count;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            qCWarning(lcFonts) << "could not register font" << path;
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
    return ok;
}

} // namespace fenlark::ui
