#pragma once

#include "features/recurring/treemap/page/RecurringTreemapInputs.h"
#include "platform/listmodel/KeyedList.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace fenlark::transactions {
class CategoryPickerModel;
}

namespace fenlark::recurring::treemap {

// One series row as its delegate draws it; keyed by the series' id.
struct SeriesRow
{
    QString key;
    QString title;
    QString meta;
    bool metaIsStale = false;
    QString amountText;
    bool amountIsPositive = false;
    QString perMonthText;
    QVariantList badges;
    bool glyphHasCategory = false;
    QString glyphEmoji;
    QColor glyphColor;
    QString glyphLucide;
    int kindTint = 0;
    QString chipName;
    bool chipHasCategory = false;
    QString chipIcon;
    QColor chipDotColor;
    QString chipAccessibleName;
    QString linkAccessibleName;
    QString editAccessibleName;
    QString stopAccessibleName;
    bool isSelected = false;
    bool showsDivider = false;

    bool operator==(const SeriesRow &) const = default;
};
// The series rows of one list (a kind's group, the Selected row, the ended series): each row's
// texts, badges, glyph and chip as the row draws them, and the row menu's labels. The chip's
// picker is made here, one at a time; a category chosen in it is reported with the row's series.
// Main thread only.
class RecurringSeriesRowsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the recurring page's sections")
    Q_MOC_INCLUDE("features/ledgerkit/picker/page/CategoryPickerModel.h")
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *rows READ rows CONSTANT FINAL)
    Q_PROPERTY(QString linkLabel READ linkLabel CONSTANT FINAL)
    Q_PROPERTY(QString editLabel READ editLabel CONSTANT FINAL)
    Q_PROPERTY(QString stopLabel READ stopLabel CONSTANT FINAL)
    // Whether the rows offer their writes (link, stop, a category pick); editing shows the series.
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY canEditChanged FINAL)

public:
    explicit RecurringSeriesRowsModel(QObject *parent = nullptr);
    ~RecurringSeriesRowsModel() override;

    void setContext(SeriesRowContext context);
    void setInputs(std::vector<SeriesRowInput> rows);
    const std::vector<SeriesRowInput> &inputs() const { return m_inputs; }
    listmodel::KeyedListModel *rows() { return &m_rows; }

    QString linkLabel() const;
    QString editLabel() const;
    QString stopLabel() const;
    bool canEdit() const { return m_context.canEdit; }

    // The chip's picker for the row's series: the pickable categories under their groups, the
    // series' category selected; a choice reports `categoryPicked`. Replaces the previous one.
    // None for a read-only member.
    Q_INVOKABLE fenlark::transactions::CategoryPickerModel *makePicker(int row);

    // One row as its delegate draws it.
    static SeriesRow seriesRow(const SeriesRowInput &input, const SeriesRowContext &context);

Q_SIGNALS:
    void categoryPicked(const QString &seriesId, const QString &categoryId);
    void canEditChanged();

private:
    void refresh();

    SeriesRowContext m_context;
    std::vector<SeriesRowInput> m_inputs;
    listmodel::KeyedList<SeriesRow> m_rows;
    QPointer<transactions::CategoryPickerModel> m_picker;
};

} // namespace fenlark::recurring::treemap
