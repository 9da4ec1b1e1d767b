/*
 * Tests the network downloader against web servers inside the test process, and the recording
 * downloader without any network. Client and server share one thread and one Qt event loop, so a
 * request is answered while run() spins that loop. Tests using the network call app() first,
 * because Qt's event handling needs an application object.
 */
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

// Qt allows one application object per process and keeps references to argc and argv, so all of
// them are static and outlive each test.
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
        // The callback may come from inside start(), as it can for a refused address. Its quit()
        // would then have no effect on a loop not yet running, and exec() would wait out the five
        // seconds.
        if (!finished) {
            // With the loop as receiver, a pending timer does nothing once run() has returned and
            // the loop is gone.
            QTimer::singleShot(5000, &loop, &QEventLoop::quit);
            loop.exec();
        }
        EXPECT_TRUE(finished) << url;
        return result;
    }
};

} // namespace

TEST_F(Download, OnlyWebAddressesAreFetched) {
    app();
    put(path("notice.txt"), "[Current Version]\r\n4.5\r\n");
    NetworkDownloader d;
    std::string error;
    for (const std::string url : {"file://" + path("notice.txt"), std::string("ftp://127.0.0.1/notice.txt"),
                                  std::string("not a url")}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(run(d, url, path("got.txt"), error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(std::filesystem::exists(path("got.txt")));
    }
}

// A loopback web server of the test's own: each request gets `answer` (nothing at all when it is
// empty, so the client waits).
class LoopbackServer {
public:
    explicit LoopbackServer(QByteArray answer) : answer_(std::move(answer)) {
        // No port is given, so the system picks a free one, which url() reads back.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost));
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = server_.nextPendingConnection();
            // The socket is also the context object, so the handler goes away with it. The answer
            // is sent at the first bytes received, without parsing the request.
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                s->readAll();
                if (answer_.isEmpty()) return;
                s->write(answer_);
                s->disconnectFromHost();
            });
        });
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
private:
    QTcpServer server_;
    QByteArray answer_;
};

QByteArray httpAnswer(const char* status, const QByteArray& body) {
    return QByteArray("HTTP/1.0 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

TEST_F(Download, BoundedInSizeAndTime) {
    app();
    struct Case {
        const char* name;
        QByteArray answer;
        bool ok;
    };
    // Equal to the size limit given to the downloader below: 65536 bytes must pass and 65537 must
    // fail. The case without a Content-Length sends 131072 bytes, so the excess shows only by
    // counting what arrives.
    const QByteArray cap(64 * 1024, 'x');
    const Case cases[] = {
        {"a small file", httpAnswer("200 OK", "[Message ID]\r\n7\r\n"), true},
        {"exactly the cap", httpAnswer("200 OK", cap), true},
        {"one byte over the cap", httpAnswer("200 OK", cap + "y"), false},
        {"over the cap without a length",
         QByteArray("HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n") + cap + cap, false},
        {"not found", httpAnswer("404 Not Found", "gone"), false},
        {"never answers", QByteArray(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server(c.answer);
        // The silent server tests the time limit: the downloader must give up by itself before
        // run()'s five seconds end, or run() reports a failure.
        NetworkDownloader d(NetworkDownloader::Limits{64 * 1024, 1000});
        std::string error;
        // Clears the previous case's file, so the existence check below speaks for this case
        // alone.
        std::filesystem::remove(path("vcf.txt"));
        EXPECT_EQ(run(d, server.url("/editor/vcf_tysl.txt"), path("vcf.txt"), error), c.ok) << error;
        EXPECT_EQ(std::filesystem::exists(path("vcf.txt")), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
        }
    }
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

// Needs neither event loop nor server: complete() writes the given text to the target file and
// calls the callback before it returns, which is why the checks can follow directly.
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
