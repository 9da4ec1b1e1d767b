#include "platform/download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include "tempdir.h"

using namespace platform;

namespace {

QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

class Download : public testutil::TempDirTest {
protected:
    // Runs the event loop until the callback came (or five seconds passed).
    bool run(Downloader& d, const std::string& url, const std::string& file, std::string& error) {
        bool finished = false, result = false;
        QEventLoop loop;
        d.start(url, file, [&](bool ok, const std::string& e) {
            finished = true;
            result = ok;
            error = e;
            loop.quit();
        });
        if (!finished) {
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        EXPECT_TRUE(finished) << url;
        return result;
    }
};

} // namespace

TEST_F(Download, FetchesAFileUrl) {
    app();
    put(path("notice.txt"), "[Current Version]\r\n4.5\r\n");
    NetworkDownloader d;
    std::string error;
    EXPECT_TRUE(run(d, "file://" + path("notice.txt"), path("got.txt"), error)) << error;
    EXPECT_EQ(get(path("got.txt")), "[Current Version]\r\n4.5\r\n");
    EXPECT_FALSE(run(d, "file://" + path("missing.txt"), path("got2.txt"), error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(path("got2.txt")));
    EXPECT_FALSE(run(d, "not a url", path("got3.txt"), error));
}

TEST_F(Download, FetchesFromALoopbackServer) {
    app();
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
            s->readAll();
            s->write("HTTP/1.0 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
            s->disconnectFromHost();
        });
    });
    NetworkDownloader d;
    std::string error;
    std::string url = "http://127.0.0.1:" + std::to_string(server.serverPort()) + "/vcf.txt";
    EXPECT_TRUE(run(d, url, path("vcf.txt"), error)) << error;
    EXPECT_EQ(get(path("vcf.txt")), "hello");
    // A folder that is not there: the download is reported as failed.
    EXPECT_FALSE(run(d, url, path("no/folder/vcf.txt"), error));
}

TEST_F(Download, RecordingDownloaderIsFinishedByTheTest) {
    RecordingDownloader d;
    bool ok = false;
    int calls = 0;
    d.start("http://example.org/vcf_tysl.txt", path("v.txt"), [&](bool o, const std::string&) {
        ok = o;
        ++calls;
    });
    EXPECT_TRUE(d.busy());
    d.complete(true, "notice");
    EXPECT_TRUE(ok);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(get(path("v.txt")), "notice");
    EXPECT_FALSE(d.busy());
}
