#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// The news service on this machine for tests and benchmarks: lighttpd with
// the two CGI programs, on a free port of 127.0.0.1, in the foreground as a
// child process. The CGI programs read DataFile at every request, so a test
// may rewrite it between requests.
//
// Published: the server as it is meant to run, the two requests mapped onto
// the replies that news-publish rendered into published/ at Start (again at
// each Publish), the CGI programs behind for any other query form.
class TLocalNewsService {
public:
    enum class TMode { Cgi, Published };

    explicit TLocalNewsService(QString DataFile = SampleDataFile(), TMode Mode = TMode::Cgi);
    ~TLocalNewsService();
    TLocalNewsService(const TLocalNewsService&) = delete;
    TLocalNewsService& operator=(const TLocalNewsService&) = delete;

    // Starts lighttpd and waits until its port answers; false with ErrorText.
    bool Start();
    void Stop();

    // Runs news-publish from DataFile into published/ of the document root;
    // false with ErrorText (its log) when it refused or failed.
    bool Publish();
    // Where the server's files are; a benchmark may add a file of its own.
    QString DocumentRoot() const;
    // The publish step's program.
    static QString PublishProgram();

    QString ErrorText() const { return FError; }
    quint16 Port() const { return FPort; }
    // lighttpd's process id while it runs, 0 otherwise (a benchmark reads its
    // CPU time).
    qint64 ProcessId() const { return FProcess ? FProcess->processId() : 0; }
    // "127.0.0.1:<port>", the value for MOONLEAF_NEWS_SERVER.
    QString HostAndPort() const;

    // The sample data file of the repository.
    static QString SampleDataFile();

private:
    bool PrepareDocumentRoot();
    bool WriteConfig(quint16 Port);
    bool Launch(const QString& Program);

    QString FDataFile;
    TMode FMode;
    QString FError;
    quint16 FPort = 0;
    std::unique_ptr<QTemporaryDir> FDir;
    std::unique_ptr<QProcess> FProcess;
};
