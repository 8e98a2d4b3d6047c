#pragma once

#include "ui/controls/MacDropdownPresenter.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// An invisible item behind a search field's box that watches the application's key presses and
// takes an Escape that should empty the field (MacSearchEscapeRule) before anything else sees
// it; the field then clears its text. Other Escapes go on untouched.
class MacSearchEscapeView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The field's current text.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(fenlark::ui::MacDropdownPresenter *presenter READ presenter WRITE setPresenter NOTIFY
                   presenterChanged FINAL)

public:
    explicit MacSearchEscapeView(QQuickItem *parent = nullptr);
    ~MacSearchEscapeView() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    MacDropdownPresenter *presenter() const { return m_presenter; }
    void setPresenter(MacDropdownPresenter *presenter);

Q_SIGNALS:
    void textChanged();
    void presenterChanged();
    // Escape is to empty the field.
    void clearRequested();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setWatching(bool watching);
    bool shouldClear(QObject *watched, const QKeyEvent &event) const;

    QString m_text;
    QPointer<MacDropdownPresenter> m_presenter;
    bool m_watching = false;
    // What the shortcut-override stage of the current Escape press decided.
    bool m_decided = false;
    bool m_clearOnPress = false;
};

} // namespace fenlark::ui
