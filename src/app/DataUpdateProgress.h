#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::app {

// What the splash shows while the local data of an earlier version is brought up to date before
// the window can open: how far it is, as a fraction for a bar and a sentence. Reports come as
// percents; they are kept within 0–100 and never go back. Main thread.
class DataUpdateProgress : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The app reports the data update.")
    Q_PROPERTY(qreal fraction READ fraction NOTIFY changed FINAL)
    Q_PROPERTY(QString text READ text NOTIFY changed FINAL)

public:
    explicit DataUpdateProgress(QObject *parent = nullptr);

    // Whether any report came.
    bool hasStarted() const { return m_percent >= 0; }
    int percent() const { return m_percent < 0 ? 0 : m_percent; }
    qreal fraction() const { return percent() / 100.0; }
    QString text() const { return textFor(percent()); }

    void report(int percent);

    // "Updating your data… 40%", in the app's language.
    static QString textFor(int percent);

Q_SIGNALS:
    void changed();

private:
    int m_percent = -1;
};

} // namespace fenlark::app
