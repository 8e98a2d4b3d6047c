#pragma once

#include <QImage>
#include <QImageWriter>
#include <QString>
#include <QtGlobal>

namespace fenlark::testing {

// Writes a render, a PNG that is there to be looked at, at zlib's fastest level: the default
// level cost about a quarter more CPU per picture, and a whole-app walk writes hundreds.
inline bool saveRender(const QImage &image, const QString &path)
{
    QImageWriter writer(path, "png");
    // Qt's PNG writer takes the zlib level as (100 - quality) * 9 / 91: 80 is level 1.
    writer.setQuality(80);
    return writer.write(image);
}

// False in a program's runs at the other moments (FENLARK_TEST_NOW set): they would write their
// renders over the main run's files of the same names, so no one could tell which moment a
// picture shows.
inline bool keepsRenders()
{
    return !qEnvironmentVariableIsSet("FENLARK_TEST_NOW");
}

} // namespace fenlark::testing
