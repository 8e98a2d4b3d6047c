#pragma once

#include <QColor>
#include <QFont>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace fenlark::assistant {

// One line of text in its colour with, while `showsBand`, a band of `bandColor` fading in and
// out across it that shows only through the letters: the band is one text-width wide and starts
// `bandStart` widths from the leading edge.
class AssistantShimmerPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(QColor bandColor READ bandColor WRITE setBandColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool showsBand READ showsBand WRITE setShowsBand NOTIFY bandChanged FINAL)
    Q_PROPERTY(double bandStart READ bandStart WRITE setBandStart NOTIFY bandChanged FINAL)

public:
    explicit AssistantShimmerPainter(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QFont font() const { return m_font; }
    void setFont(const QFont &font);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor bandColor() const { return m_bandColor; }
    void setBandColor(const QColor &color);
    bool showsBand() const { return m_showsBand; }
    void setShowsBand(bool shows);
    double bandStart() const { return m_bandStart; }
    void setBandStart(double start);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void textChanged();
    void fontChanged();
    void colorChanged();
    void bandChanged();

private:
    void measure();

    QString m_text;
    QFont m_font;
    QColor m_color;
    QColor m_bandColor;
    bool m_showsBand = false;
    double m_bandStart = -1.3;
};

} // namespace fenlark::assistant
