#pragma once

#include "features/settings/export/records/SettingsJSONValue.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSaveFile;

namespace fenlark::settings {

class SettingsExportStream;

// One export as its answers arrive: the base, then each page of each paged table in turn, every
// page written to the file as it is taken, the file put in place after the last. Each step runs
// off the window's thread, one after another, and says what to ask next. Made without a file, it
// takes the same pages and drops them: what the export costs without building its file.
class SettingsExportJob
{
public:
    enum class Kind { Csv, Json };

    // What comes after a step: a failure, the file in place, or the page to ask for.
    struct Step
    {
        bool failed = false;
        bool finished = false;
        std::string table;
        std::optional<std::string> cursor;
    };

    // The file at `path`, in the private `folder`; an earlier file there stays until the new one
    // is complete.
    SettingsExportJob(Kind kind, QString folder, QString path);
    static std::unique_ptr<SettingsExportJob> dropping(Kind kind);
    ~SettingsExportJob();

    Step begin(SettingsJSONValue base);
    // A page of the table last asked for, asked with `cursor`.
    Step page(SettingsJSONValue reply, const std::optional<std::string> &cursor);

private:
    SettingsExportJob(Kind kind);
    Step nextTable();
    Step fail();
    bool flush();

    Kind m_kind;
    QString m_folder, m_path;
    std::unique_ptr<SettingsExportStream> m_stream;
    std::unique_ptr<QSaveFile> m_file;
    std::vector<std::string> m_tables;
    std::size_t m_table = 0;
    std::string m_out;
};

} // namespace fenlark::settings
