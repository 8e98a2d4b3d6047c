#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace fenlark::recurring {

// The button row of a recurring dialog, left to right. Rows keep their place while the caller
// changes a button's text, state or action (same ids in the same order), so only the rows that
// changed are redrawn; another set of ids replaces the row. Main thread only.
class RecurringDialogButtons : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A recurring dialog makes its buttons.")

public:
    enum class Style { Cancel, Ghost, Outline, Primary, Destructive };
    Q_ENUM(Style)

    enum Role { ButtonIdRole = Qt::UserRole + 1, TitleRole, ButtonStyleRole, IsDisabledRole, IsBusyRole };

    struct Spec
    {
        QUuid id;
        QString title;
        Style style = Style::Ghost;
        bool isDisabled = false;
        // Shows a spinner in place of the title, which keeps its room.
        bool isBusy = false;
        std::function<void()> action;
    };

    explicit RecurringDialogButtons(QObject *parent = nullptr);
    ~RecurringDialogButtons() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Spec> &buttons() const { return m_buttons; }
    void setButtons(std::vector<Spec> buttons);

    // The row's action, when there is such a row and it is enabled; else none.
    std::function<void()> actionAt(int row) const;
    // What Escape runs: the cancel-style button's action while it is enabled; else none.
    std::function<void()> cancelAction() const;

private:
    std::vector<Spec> m_buttons;
};

} // namespace fenlark::recurring
