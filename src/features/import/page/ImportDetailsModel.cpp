/*
 * Turns one past import into texts and error rows for QML. setDetails keeps a copy, rebuilds the
 * rows and then emits changed, the signal shared by the text properties; each text getter formats
 * from the copy when it is read, so no text is cached. The list object is made once, and later
 * calls replace only its rows.
 */
#include "ImportDetailsModel.h"

#include "backend/records/QtText.h"
#include "features/import/rules/ImportViewRules.h"
#include "platform/listmodel/KeyedList.h"
#include "platform/listmodel/ListRoles.h"

namespace fenlark::imports {

// One line of the error log; keyed by its place in it.
struct ImportErrorRow
{
    int key = 0;
    QString message;

    bool operator==(const ImportErrorRow &) const = default;
};

namespace {

listmodel::KeyedList<ImportErrorRow>::Roles errorRoles()
{
    using R = ImportErrorRow;
    return FENLARK_LIST_ROLES(R, key, message);
}

} // namespace

ImportDetailsModel::ImportDetailsModel(QTimeZone zone, QObject *parent)
    : QObject(parent)
    , m_zone(std::move(zone))
    , m_errors(new listmodel::KeyedList<ImportErrorRow>(errorRoles(), this))
{
}

// Defined here because the conversion to the base pointer needs the list type complete, and the
// header only forward-declares its row type.
listmodel::KeyedListModel *ImportDetailsModel::errors() const
{
    return m_errors;
}

ImportDetailsModel::~ImportDetailsModel() = default;

void ImportDetailsModel::setDetails(const ImportDetails &details)
{
    m_details = details;
    std::vector<ImportErrorRow> rows;
    rows.reserve(details.errorLog.size());
    for (std::size_t i = 0; i < details.errorLog.size(); ++i)
        rows.push_back({int(i), records::qstr(details.errorLog[i].view())});
    // Rows go in before the signal, so a handler of changed finds texts and list from the same
    // import.
    m_errors->setRows(std::move(rows));
    Q_EMIT changed();
}

QString ImportDetailsModel::fileName() const
{
    return records::qstr(m_details.fileName.view());
}

QString ImportDetailsModel::dateText() const
{
    return importDetailsDateText(m_details.creationTime, m_zone);
}

QString ImportDetailsModel::typeText() const
{
    return importWords(m_details.importType.view());
}

QString ImportDetailsModel::statusText() const
{
    return importWords(m_details.status.view());
}

QString ImportDetailsModel::totalText() const
{
    return QString::number(importWholeCount(m_details.totalRows));
}

QString ImportDetailsModel::importedText() const
{
    return QString::number(importWholeCount(m_details.successfulRows));
}

QString ImportDetailsModel::failedText() const
{
    return QString::number(importWholeCount(m_details.failedRows));
}

bool ImportDetailsModel::failedIsNegative() const
{
    // Uses the same count as failedText, so a shown 0 is never negative.
    return importWholeCount(m_details.failedRows) > 0;
}

} // namespace fenlark::imports
