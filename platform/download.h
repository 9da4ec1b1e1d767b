#pragma once
// Downloading a URL into a local file in the background. The completion callback runs on the
// event loop (Qt's), so a program keeps working while the file comes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Downloader {
public:
    // ok = the whole file was written; error = a message when not.
    using Done = std::function<void(bool ok, const std::string& error)>;
    virtual ~Downloader() = default;
    virtual void start(const std::string& url, const std::string& localFile, Done done) = 0;
    virtual bool busy() const = 0;
    // Stops a running download; its callback is not called.
    virtual void cancel() = 0;
};

// Qt network. Needs a QCoreApplication and a running event loop for the callback to come;
// without an application object start() fails at once through the callback. Only http and
// https are fetched, never redirected to a weaker scheme, and a download is bounded in size and
// time: what the programs fetch are small notice files.
class NetworkDownloader : public Downloader {
public:
    struct Limits {
        std::size_t maxBytes = 64 * 1024;   // a larger answer fails the download
        int timeoutMs = 20000;              // no data for this long fails it
    };
    NetworkDownloader();
    explicit NetworkDownloader(Limits limits);
    ~NetworkDownloader() override;
    void start(const std::string& url, const std::string& localFile, Done done) override;
    bool busy() const override;
    void cancel() override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Records requests; the test finishes them with complete().
class RecordingDownloader : public Downloader {
public:
    struct Request {
        std::string url, localFile;
        Done done;
    };
    void start(const std::string& url, const std::string& localFile, Done done) override;
    bool busy() const override { return !pending.empty(); }
    void cancel() override { pending.clear(); }
    // Finishes the oldest request: on success writes `contents` into its file first.
    void complete(bool ok, const std::string& contents = {}, const std::string& error = {});

    std::vector<Request> pending;
    std::vector<std::string> requestedUrls;
};

} // namespace platform
