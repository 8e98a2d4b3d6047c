#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

#include <optional>

namespace fenlark::ui {

// Where the app's save dialogs start and what they hand back means: every save of a file the
// user asked for (an export, a copy of a shared file) takes its place through these rules.
class SaveDestination
{
    Q_DECLARE_TR_FUNCTIONS(fenlark::ui::SaveDestination)

public:
    // The user's documents folder when it exists, else the home folder.
    static QString suggestedFolder();
    // `fileName` in the suggested folder.
    static QUrl suggestedFile(const QString &fileName);
    // The file a picked or typed destination names: a folder gets `fileName` in it, a relative
    // path is taken in `baseFolder`, "~" is the home folder; none when it is not a place on
    // this computer.
    static std::optional<QString> pathOf(const QUrl &destination, const QString &fileName, const QString &baseFolder);
    // "Saved “name” in folder.", the confirmation of a finished save.
    static QString savedText(const QString &path);
    // Why a destination was refused.
    static QString notLocalText();
};

} // namespace fenlark::ui
