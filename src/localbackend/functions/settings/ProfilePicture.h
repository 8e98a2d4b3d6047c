#pragma once

#include "platform/core/Expected.h"

#include <QByteArray>
#include <QString>

namespace fenlark::localbackend {

// A profile picture as the profile keeps it: a PNG or JPEG of at most kLongestSide pixels a side
// and kMostBytes bytes, kept as a data address the app's avatars load without a network.
struct ProfilePicture {
    static constexpr int kLongestSide = 256;
    static constexpr qsizetype kMostBytes = 192 * 1024;
    // The base64 text of the largest picture taken.
    static constexpr int kMostBase64 = int((kMostBytes + 2) / 3 * 4);

    enum class Problem { NotAnImage, TooLarge };

    // The data address of the picture whose bytes `base64` gives, else why it is not taken. Only
    // the header is read: the size it states must fit, the bytes themselves are the app's to draw.
    static Expected<QString, Problem> dataUrl(const QString &base64);
};

} // namespace fenlark::localbackend
