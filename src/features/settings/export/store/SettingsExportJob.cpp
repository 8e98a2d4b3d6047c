/*
 * Runs one export as a chain of steps: begin takes the base, page takes each reply, and the
 * returned step says failed, done, or which table and cursor to ask for next. The stream leaves
 * its bytes in m_out and flush moves them to a QSaveFile, which replaces the earlier file only on
 * the commit after the last table. A job without a stream walks the tables in the same order and
 * writes nothing.
 */
#include "features/settings/export/store/SettingsExportJob.h"

#include "features/settings/export/rules/SettingsCsvExport.h"
#include "features/settings/export/rules/SettingsExportStream.h"
#include "features/settings/exports/SettingsExportFolder.h"

#include <QSaveFile>

namespace fenlark::settings {

SettingsExportJob::SettingsExportJob(Kind kind)
    : m_kind(kind)
{
}

SettingsExportJob::SettingsExportJob(Kind kind, QString folder, QString path)
    : m_kind(kind)
    , m_folder(std::move(folder))
    , m_path(std::move(path))
    , m_stream(kind == Kind::Csv ? makeSettingsCSVStream() : makeSettingsBackupStream())
{
}

std::unique_ptr<SettingsExportJob> SettingsExportJob::dropping(Kind kind)
{
    return std::unique_ptr<SettingsExportJob>(new SettingsExportJob(kind));
}

// Not committed, the file's partial copy is removed and the earlier file stays.
SettingsExportJob::~SettingsExportJob() = default;

SettingsExportJob::Step SettingsExportJob::begin(SettingsJSONValue base)
{
    if (!m_stream) {
        const bool csv = m_kind == Kind::Csv;
        m_tables = !base.object() ? std::vector<std::string>() : csv ? settingsCSVPagedTables() : settingsPagedExportTables();
        return m_tables.empty() ? Step{false, true, {}, {}} : Step{false, false, m_tables.front(), {}};
    }
    // The stream goes first, so a base it refuses ends the job before a file is opened; until then
    // its bytes wait in m_out.
    auto tables = m_stream->begin(std::move(base), m_out);
    if (!tables || !ensurePrivateFolder(m_folder))
        return fail();
    m_file = std::make_unique<QSaveFile>(m_path);
    if (!m_file->open(QIODevice::WriteOnly))
        return fail();
    // Owner-only from the start: it holds the household's data.
    m_file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_tables = std::move(*tables);
    m_table = 0;
    if (m_tables.empty()) {
        m_stream->end(m_out);
        if (!flush() || !m_file->commit())
            return fail();
        return {false, true, {}, {}};
    }
    if (!flush())
        return fail();
    return {false, false, m_tables.front(), {}};
}

SettingsExportJob::Step SettingsExportJob::page(SettingsJSONValue reply, const std::optional<std::string> &cursor)
{
    SettingsJSONValue::Object *fields = reply.object();
    // fail empties m_tables, so a page that comes after it fails again here and does not reach the
    // released stream.
    if (!fields || m_table >= m_tables.size())
        return fail();
    const auto rows = fields->find("rows");
    if (rows == fields->end() || !rows->second.array())
        return fail();
    if (m_stream) {
        // Only the rows are moved out; isDone and continueCursor are still read from the reply
        // below.
        m_stream->rows(std::move(std::get<SettingsJSONValue::Array>(rows->second.value)), m_out);
        if (!flush())
            return fail();
    }
    const SettingsJSONValue *isDone = reply.find("isDone");
    if (isDone && std::holds_alternative<bool>(isDone->value) && std::get<bool>(isDone->value))
        return nextTable();
    // With neither a true isDone nor a cursor text there is no page to ask for, so the table
    // counts as finished.
    const SettingsJSONValue *next = reply.find("continueCursor");
    const auto *nextText = next ? std::get_if<std::string>(&next->value) : nullptr;
    // A cursor that does not move would page forever.
    if (!nextText || (cursor && *cursor == *nextText))
        return nextTable();
    return {false, false, m_tables[m_table], *nextText};
}

SettingsExportJob::Step SettingsExportJob::nextTable()
{
    // The stream closes this table and writes on to the next paged one, which keeps its position
    // in step with m_table.
    if (m_stream)
        m_stream->endTable(m_out);
    if (++m_table < m_tables.size()) {
        if (!flush())
            return fail();
        return {false, false, m_tables[m_table], {}};
    }
    if (m_stream) {
        m_stream->end(m_out);
        if (!flush() || !m_file->commit())
            return fail();
    }
    return {false, true, {}, {}};
}

SettingsExportJob::Step SettingsExportJob::fail()
{
    if (m_file)
        m_file->cancelWriting();
    m_file.reset();
    m_stream.reset();
    m_tables.clear();
    return {true, false, {}, {}};
}

// Without a file there is nothing to write and that is a success. A short write counts as failed,
// and m_out is emptied either way so that no bytes go out twice.
bool SettingsExportJob::flush()
{
    if (!m_file || m_out.empty()) {
        m_out.clear();
        return true;
    }
    const bool written = m_file->write(m_out.data(), qint64(m_out.size())) == qint64(m_out.size());
    m_out.clear();
    return written;
}

} // namespace fenlark::settings
