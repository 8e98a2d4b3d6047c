#pragma once

#include "features/import/records/ImportDetails.h"
#include "platform/listmodel/KeyedListModel.h"

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QtQml/qqmlregistration.h>


namespace fenlark::imports {

struct ImportErrorRow;

// What the details panel of one past import shows: its file, date, kind and status, its row
// counts with their tones, and every line of its error log (equal lines each their own row).
class ImportDetailsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The import page shows the details it loaded.")
    Q_PROPERTY(QString fileName READ fileName NOTIFY changed FINAL)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed FINAL)
    Q_PROPERTY(QString typeText READ typeText NOTIFY changed FINAL)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed FINAL)
    Q_PROPERTY(QString importedText READ importedText NOTIFY changed FINAL)
    Q_PROPERTY(QString failedText READ failedText NOTIFY changed FINAL)
    // The "Failed" row in the negative colour while rows failed.
    Q_PROPERTY(bool failedIsNegative READ failedIsNegative NOTIFY changed FINAL)
    Q_PROPERTY(bool hasErrors READ hasErrors NOTIFY changed FINAL)
    // Roles: key (the line's position), message.
    Q_PROPERTY(fenlark::listmodel::KeyedListModel *errors READ errors CONSTANT FINAL)

public:
    explicit ImportDetailsModel(QTimeZone zone = QTimeZone::systemTimeZone(), QObject *parent = nullptr);
    ~ImportDetailsModel() override;

    void setDetails(const ImportDetails &details);
    const ImportDetails &details() const { return m_details; }

    QString fileName() const;
    QString dateText() const;
    QString typeText() const;
    QString statusText() const;
    QString totalText() const;
    QString importedText() const;
    QString failedText() const;
    bool failedIsNegative() const;
    bool hasErrors() const { return !m_details.errorLog.empty(); }
    listmodel::KeyedListModel *errors() const;

Q_SIGNALS:
    void changed();

private:
    QTimeZone m_zone;
    ImportDetails m_details;
    listmodel::KeyedList<ImportErrorRow> *m_errors;
};

} // namespace fenlark::imports
