#pragma once

#include "backend/records/AccountTrend.h"
#include "backend/records/BudgetAccount.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace fenlark::accounts::detail {

// What the detail screen's trend card draws: its title, the placeholder or its message, the 64
// samples as chart points (x from 0 to 1), the y domain and grid, the zero rule, the range pills
// and the read-out of the point under the pointer.
class AccountTrendCardModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The account detail screen makes its trend card.")
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(Area area READ area NOTIFY changed FINAL)
    Q_PROPERTY(QString message READ message NOTIFY changed FINAL)
    Q_PROPERTY(QList<QPointF> samples READ samples NOTIFY changed FINAL)
    Q_PROPERTY(qreal yMin READ yMin NOTIFY changed FINAL)
    Q_PROPERTY(qreal yMax READ yMax NOTIFY changed FINAL)
    Q_PROPERTY(QList<qreal> gridValues READ gridValues NOTIFY changed FINAL)
    Q_PROPERTY(bool crossesZero READ crossesZero NOTIFY changed FINAL)
    Q_PROPERTY(bool isDebt READ isDebt NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleName READ accessibleName NOTIFY changed FINAL)
    Q_PROPERTY(QString accessibleValue READ accessibleValue NOTIFY changed FINAL)
    Q_PROPERTY(QStringList ranges READ ranges CONSTANT FINAL)
    Q_PROPERTY(QString selectedRange READ selectedRange NOTIFY changed FINAL)
    Q_PROPERTY(int hoverSample READ hoverSample NOTIFY hoverChanged FINAL)
    // The trend point nearest the hovered sample, on the line; NaN for none.
    Q_PROPERTY(QPointF hoverPoint READ hoverPoint NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString hoverLabel READ hoverLabel NOTIFY hoverChanged FINAL)
    Q_PROPERTY(QString hoverAmount READ hoverAmount NOTIFY hoverChanged FINAL)

public:
    enum class Area { Loading, Message, Chart };
    Q_ENUM(Area)

    explicit AccountTrendCardModel(QObject *parent = nullptr);

    void apply(const std::optional<records::AccountTrend> &trend, const records::BudgetAccount &account, const QString &range);

    QString title() const { return m_title; }
    Area area() const { return m_area; }
    QString message() const { return m_message; }
    const QList<QPointF> &samples() const { return m_samples; }
    qreal yMin() const { return m_yMin; }
    qreal yMax() const { return m_yMax; }
    const QList<qreal> &gridValues() const { return m_grid; }
    bool crossesZero() const { return m_crossesZero; }
    bool isDebt() const { return m_isDebt; }
    QString accessibleName() const { return m_accessibleName; }
    QString accessibleValue() const { return m_accessibleValue; }
    QStringList ranges() const;
    QString selectedRange() const { return m_range; }

    int hoverSample() const { return m_hoverSample; }
    QPointF hoverPoint() const;
    QString hoverLabel() const;
    QString hoverAmount() const;
    // The sample under the pointer, -1 when it left; out of range counts as left.
    Q_INVOKABLE void hover(int sample);

Q_SIGNALS:
    void changed();
    void hoverChanged();
    // A pill was chosen; the screen asks the facade.
    void rangeChosen(const QString &range);

public Q_SLOTS:
    void chooseRange(const QString &range) { Q_EMIT rangeChosen(range); }

private:
    const records::AccountTrendPoint *hoveredPoint() const;

    QString m_title;
    Area m_area = Area::Loading;
    QString m_message;
    QList<QPointF> m_samples;
    qreal m_yMin = 0;
    qreal m_yMax = 1;
    QList<qreal> m_grid;
    bool m_crossesZero = false;
    bool m_isDebt = false;
    QString m_accessibleName;
    QString m_accessibleValue;
    QString m_range;
    std::vector<records::AccountTrendPoint> m_points;
    std::vector<double> m_values; // the points' display values
    int m_hoverSample = -1;
};

} // namespace fenlark::accounts::detail
