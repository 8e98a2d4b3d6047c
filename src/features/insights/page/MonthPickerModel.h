#pragma once

#include "features/insights/store/InsightsPeriod.h"
#include "platform/listmodel/KeyedListModel.h"


#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace fenlark::insights {

struct MonthPickerRow;

// The month picker popover over the shared period: the year shown (the selected month's until
// the arrows move it over the years that have months), the arrows' state, the twelve cells and
// the footer. One per opening, so the year starts on the selected month's each time. Picking a
// month selects it and asks the view to close. Main thread only.
class MonthPickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(fenlark::insights::InsightsPeriod *period READ period WRITE setPeriod NOTIFY periodChanged FINAL)
    Q_PROPERTY(int displayedYear READ displayedYear NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString yearText READ yearText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canGoOlder READ canGoOlder NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canGoNewer READ canGoNewer NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString footerLabel READ footerLabel NOTIFY stateChanged FINAL)
    // key, label, isAvailable, isSelected, isCurrent
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *cells READ cells CONSTANT FINAL)
    Q_PROPERTY(QString olderLabel READ olderLabel CONSTANT FINAL)
    Q_PROPERTY(QString newerLabel READ newerLabel CONSTANT FINAL)
    Q_PROPERTY(QString selectedCaption READ selectedCaption CONSTANT FINAL)

public:
    // How a cell is drawn, as the rules decide it.
    enum class CellLook { SelectedHovered, Selected, CurrentHovered, Current, Unavailable, AvailableHovered, Available };
    Q_ENUM(CellLook)

    explicit MonthPickerModel(QObject *parent = nullptr);
    ~MonthPickerModel() override;

    InsightsPeriod *period() const { return m_period; }
    void setPeriod(InsightsPeriod *period);

    int displayedYear() const;
    QString yearText() const { return QString::number(displayedYear()); }
    bool canGoOlder() const;
    bool canGoNewer() const;
    QString footerLabel() const;
    listmodel::KeyedListModel *cells() const;
    QString olderLabel() const;
    QString newerLabel() const;
    QString selectedCaption() const;

    Q_INVOKABLE void showOlderYear();
    Q_INVOKABLE void showNewerYear();
    // Selects the month (unchanged when it is the selected one, refused after today's) and
    // asks to close.
    Q_INVOKABLE void pick(const QString &month);
    Q_INVOKABLE fenlark::insights::MonthPickerModel::CellLook cellLook(bool isAvailable, bool isSelected,
                                                                        bool isCurrent, bool hovered) const;

Q_SIGNALS:
    void periodChanged();
    void stateChanged();
    void dismissRequested();

private:
    void refresh();
    int currentYear() const;

    QPointer<InsightsPeriod> m_period;
    QMetaObject::Connection m_optionsConnection;
    std::optional<int> m_manualYear;
    listmodel::KeyedList<MonthPickerRow> *m_cells;
};

} // namespace fenlark::insights
