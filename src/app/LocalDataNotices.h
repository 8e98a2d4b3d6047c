#pragma once

#include <QString>

#include <functional>

namespace fenlark::app {

// What the person hears about the embedded backend's own data: once reads meet records whose
// stored text is damaged, a toast says how many could not be read and that the rest is fine;
// once the background check of the data file finds damage, a toast says so, once a run, and
// where to save a copy. A notice that finds no window open waits for the next one. Main thread
// only.
class LocalDataNotices
{
public:
    // Shows the message in the open window; false when none is open.
    using Show = std::function<bool(const QString &message)>;

    explicit LocalDataNotices(Show show);

    // Reads have met `count` damaged records in all; a count already told is not told again.
    void unreadableRecordsFound(int count);
    // The check of the whole data file found damage.
    void dataFileDamageFound();
    // A window opened: the notice that waits is shown in it.
    void windowOpened();

    static QString unreadableRecordsText(int count);
    static QString dataFileDamageText();

private:
    void tell();

    Show m_show;
    int m_found = 0;
    int m_told = 0;
    enum class Damage { None, Found, Told } m_damage = Damage::None;
};

} // namespace fenlark::app
