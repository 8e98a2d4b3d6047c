#pragma once

class QCoreApplication;

namespace fenlark::ui {

// Installs the app's catalogue for the user's languages on `application`, which owns it; where
// there is none, the English one, which holds the English plural forms of the "%n" texts.
// False when not even the English catalogue loads.
bool installAppTranslations(QCoreApplication &application);

} // namespace fenlark::ui
