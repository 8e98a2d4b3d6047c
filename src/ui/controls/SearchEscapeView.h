#pragma once

#include "ui/controls/DropdownPresenter.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace fenlark::ui {

// An invisible item behind a search field's box that watches the application's key presses and
// takes an Escape that should empty the field (SearchEscapeRule) before anything else sees
// it; the field then clears its text. Other Escapes go on untouched.
class SearchEscapeView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // The field's current text.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(fenlark::ui::DropdownPresenter *presenter READ presenter WRITE setPresenter NOTIFY
                   presenterChanged FINAL)

public:
    explicit SearchEscapeView(QQuickItem *parent = nullptr);
    ~SearchEscapeView() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    DropdownPresenter *presenter() const { return m_presenter; }
    void setPresenter(DropdownPresenter *presenter);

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
    QPointer<DropdownPresenter> m_presenter;
    bool m_watching = false;
    // What the shortcut-override stage of the current Escape press decided.
    bool m_decided = false;
    bool m_clearOnPress = false;
};

} // namespace fenlark::ui
