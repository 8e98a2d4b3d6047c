#pragma once

#include "backend/facade/RecordListModel.h"
#include "features/recurring/rules/RecurringHero.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::recurring {

// The hero as the recurring page draws it: the two monthly figures, the legend's entries (a list
// model with the roles kind, shortLabel, amountText and tint), the bar's weights and the counts.
class RecurringHeroModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recurring page")
    Q_PROPERTY(QString spendText READ spendText NOTIFY changed FINAL)
    Q_PROPERTY(QString incomeText READ incomeText NOTIFY changed FINAL)
    Q_PROPERTY(int incomeTone READ incomeTone NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSegments READ hasSegments NOTIFY changed FINAL)
    Q_PROPERTY(QObject *entries READ entries CONSTANT FINAL)
    Q_PROPERTY(QList<qreal> barWeights READ barWeights NOTIFY changed FINAL)
    Q_PROPERTY(QString trackedText READ trackedText NOTIFY changed FINAL)
    Q_PROPERTY(QString staleText READ staleText NOTIFY changed FINAL)

public:
    explicit RecurringHeroModel(QObject *parent = nullptr);

    void setView(hero::HeroView view);
    const hero::HeroView &view() const { return m_view; }

    QString spendText() const { return m_view.spendText; }
    QString incomeText() const { return m_view.incomeText; }
    int incomeTone() const { return int(m_view.incomeTone); }
    bool hasSegments() const { return !m_view.entries.empty(); }
    QObject *entries() { return &m_entries; }
    const backend::RecordListModel<hero::LegendEntry> &entryModel() const { return m_entries; }
    QList<qreal> barWeights() const { return m_view.barWeights; }
    QString trackedText() const { return m_view.trackedText; }
    QString staleText() const { return m_view.staleText; }

Q_SIGNALS:
    void changed();

private:
    hero::HeroView m_view;
    backend::RecordListModel<hero::LegendEntry> m_entries;
};

} // namespace fenlark::recurring
