#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QString>

namespace fenlark::settings {

// A picked picture made into a profile photo: the middle square, scaled down to at most
// kSide pixels, as a JPEG small enough for the server (at most kMostBytes). Everything else is
// refused with a sentence for the person.
class ProfilePhoto
{
    Q_DECLARE_TR_FUNCTIONS(ProfilePhoto)

public:
    static constexpr int kSide = 256;
    static constexpr qsizetype kMostBytes = 192 * 1024;
    // Larger files are not opened: no photo needs them.
    static constexpr qint64 kMostFileBytes = 40LL * 1024 * 1024;

    static Expected<QByteArray, QString> fromFile(const QString &path);
    static Expected<QByteArray, QString> fromImage(QImage image);
};

} // namespace fenlark::settings
