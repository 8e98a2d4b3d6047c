#pragma once

#include <QString>

namespace fenlark::app {

// Makes `path` a folder only its owner can enter (0700): created so when missing, narrowed when
// it exists. False when it cannot be made so.
bool ensurePrivateFolder(const QString &path);

// Makes `path` a file only its owner can read or write (0600): created empty so when missing,
// narrowed when it exists; its folder must exist. False for links and folders, or when it cannot
// be made so.
bool ensurePrivateFile(const QString &path);

// Moves every entry of the folder `from` into the folder `into`, which is made when missing. An
// entry whose name is taken in `into` stays where it is: nothing is overwritten or deleted.
// `from` goes once it is empty. True when nothing is left behind (also when `from` is absent).
bool moveFolderContents(const QString &from, const QString &into);

} // namespace fenlark::app
