#pragma once

#include <QString>

class QSettings;

namespace fenlark::tips {

// Remembers, per tip, whether it was shown and whether it was invalidated (dismissed or made
// pointless), across launches, under "tips/<id>/…" in the settings. Tips show at once when
// eligible: there is no pacing between tips. Ids are short names of letters, digits, ".", "_"
// and "-"; others are refused, since they become settings keys. Main thread only.
class TipStore
{
public:
    enum class InvalidationReason { TipClosed, ActionPerformed };

    explicit TipStore(QSettings &settings);

    static bool isValidId(const QString &id);

    bool isInvalidated(const QString &id) const;
    bool wasShown(const QString &id) const;
    // A tip that is not invalidated may show.
    bool shouldDisplay(const QString &id) const { return isValidId(id) && !isInvalidated(id); }
    void markShown(const QString &id);
    void invalidate(const QString &id, InvalidationReason reason);
    // Forgets a tip's state, so it shows again.
    void reset(const QString &id);

private:
    QSettings &m_settings;
};

} // namespace fenlark::tips
