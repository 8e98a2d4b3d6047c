#pragma once

#include "localbackend/AuthFunctions.h"

#include <QDate>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>

namespace fenlark::localbackend {

class FunctionTable;
class LocalDocumentStore;
class LocalSyncServer;
class TokenAuthority;

// The embedded local backend: documents, the authentication stand-in and the sync server, put
// together. With a data folder it keeps its signing key there and loads and saves its documents
// in one owner-only JSON file (atomic replace); without one it lives in memory for the run.
class LocalBackend : public QObject
{
    Q_OBJECT

public:
    struct Options {
        QString dataFolder;      // empty: nothing is read or written
        QString dataFile;        // a JSON data file to load instead of <dataFolder>/local-backend.json
        bool saveChanges = true; // write changes back to the data file
        bool seedDemo = true;    // make the demo household when there is no data file
        int demoSize = 1;
        QDate today = QDate::currentDate();
        AuthSettings auth;
    };

    explicit LocalBackend(Options options, QObject *parent = nullptr);
    ~LocalBackend() override;

    bool start(quint16 port = 0, QString *error = nullptr);
    QUrl deploymentUrl() const;
    bool save(QString *error = nullptr);
    QString dataFilePath() const;

    LocalSyncServer &server() { return *m_server; }
    LocalDocumentStore &store() { return *m_store; }
    TokenAuthority &tokens() { return *m_tokens; }
    FunctionTable &functions() { return *m_functions; }

private:
    bool load(QString *error);

    Options m_options;
    std::unique_ptr<LocalDocumentStore> m_store;
    std::unique_ptr<TokenAuthority> m_tokens;
    std::unique_ptr<FunctionTable> m_functions;
    std::unique_ptr<LocalSyncServer> m_server;
    QTimer m_saveTimer;
};

} // namespace fenlark::localbackend
