#include "app/DataUpdateProgress.h"

#include <QLocale>

#include <algorithm>

namespace fenlark::app {

DataUpdateProgress::DataUpdateProgress(QObject *parent)
    : QObject(parent)
{
}

void DataUpdateProgress::report(int percent)
{
    // A report that came late (they cross threads) never takes the bar back.
    const int kept = std::max(std::clamp(percent, 0, 100), m_percent);
    if (kept == m_percent)
        return;
    m_percent = kept;
    Q_EMIT changed();
}

QString DataUpdateProgress::textFor(int percent)
{
    //: On the splash while the local data of an earlier version is brought up to date; %1 is how far, in percent.
    return tr("Updating your data… %1%").arg(QLocale().toString(std::clamp(percent, 0, 100)));
}

} // namespace fenlark::app
