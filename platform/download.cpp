/*
 * Fetches an http or https address into a local file through Qt, one transfer at a time. Early
 * refusals call back before start() returns; other outcomes come from the reply's finished signal,
 * where the answer, held in memory until then, is checked and written. Marks set on the reply tell
 * that handler why it was aborted. The recording variant queues requests instead, and complete()
 * settles them in order.
 */
#include "platform/download.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>
#include "base/error.h"
#include "base/textfile.h"

namespace platform {

namespace {
void finish(const Downloader::Done& done, bool ok, const std::string& error) {
    if (!done) return;
    try {
        done(ok, error);
    } catch (const base::RuntimeError&) {
        // A failing statement in the program's handler must not unwind into Qt.
    }
}
} // namespace

struct NetworkDownloader::Impl {
    Limits limits;
    std::unique_ptr<QNetworkAccessManager> manager;
    QPointer<QNetworkReply> reply;
};

NetworkDownloader::NetworkDownloader() : NetworkDownloader(Limits{}) {}

NetworkDownloader::NetworkDownloader(Limits limits) : impl_(std::make_unique<Impl>()) { impl_->limits = limits; }

// impl_ must still exist here, as aborting the reply can run the finished handler, which reads it.
NetworkDownloader::~NetworkDownloader() { cancel(); }

void NetworkDownloader::start(const std::string& url, const std::string& localFile, Done done) {
    // A new start replaces the running transfer, even if the new address is then refused below.
    cancel();
    if (!QCoreApplication::instance()) {
        finish(done, false, "No event loop to download on.");
        return;
    }
    QUrl qurl(QString::fromStdString(url));
    if (!qurl.isValid() || qurl.scheme().isEmpty()) {
        finish(done, false, "Invalid address: " + url);
        return;
    }
    const QString scheme = qurl.scheme().toLower();
    if (scheme != "http" && scheme != "https") {
        finish(done, false, "Only http and https addresses are downloaded: " + url);
        return;
    }
    if (!impl_->manager) impl_->manager = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(qurl);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(impl_->limits.timeoutMs);
    QNetworkReply* reply = impl_->manager->get(request);
    impl_->reply = reply;
    const qint64 cap = static_cast<qint64>(impl_->limits.maxBytes);
    // An answer that says or turns out to be larger than the cap is stopped as it comes.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64 total) {
        // Exactly cap bytes still pass: with the default 65536, the 65537th stops the transfer. An
        // unknown total is reported as -1 and never trips the check.
        if (received > cap || total > cap) {
            // Set before abort(), which can emit finished at once; the handler would otherwise
            // report a plain network error.
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, localFile, done, cap]() {
        reply->deleteLater();
        // Cleared before the callback, so a handler that starts the next download finds nothing to
        // cancel. The comparison keeps a newer reply from being forgotten.
        if (impl_->reply == reply) impl_->reply = nullptr;
        if (reply->property("cancelled").toBool()) return;
        if (reply->property("tooLarge").toBool()) {
            finish(done, false, "The answer is larger than " + std::to_string(cap) + " bytes.");
            return;
        }
        if (reply->error() != QNetworkReply::NoError) {
            finish(done, false, reply->errorString().toStdString());
            return;
        }
        QByteArray bytes = reply->readAll();
        if (bytes.size() > cap) {
            finish(done, false, "The answer is larger than " + std::to_string(cap) + " bytes.");
            return;
        }
        std::string error;
        bool ok = base::tryStep(
            [&] { base::writeFileBytesAtomic(localFile, std::string_view(bytes.constData(), bytes.size())); });
        if (!ok) error = "Could not write " + localFile;
        finish(done, ok, error);
    });
}

bool NetworkDownloader::busy() const { return impl_->reply && impl_->reply->isRunning(); }

void NetworkDownloader::cancel() {
    if (impl_->reply) {
        QNetworkReply* r = impl_->reply;
        // The member is cleared and the mark set before abort(), since the finished handler may
        // run inside that call and must see the mark to stay silent.
        impl_->reply = nullptr;
        r->setProperty("cancelled", true);
        r->abort();
    }
}

void RecordingDownloader::start(const std::string& url, const std::string& localFile, Done done) {
    requestedUrls.push_back(url);
    pending.push_back(Request{url, localFile, std::move(done)});
}

void RecordingDownloader::complete(bool ok, const std::string& contents, const std::string& error) {
    if (pending.empty()) return;
    Request r = std::move(pending.front());
    // Taken out of the queue before the callback runs, so the handler may start or cancel
    // requests, and busy() no longer counts this one.
    pending.erase(pending.begin());
    std::string err = error;
    if (ok && !base::tryStep([&] { base::writeFileBytesAtomic(r.localFile, contents); })) {
        ok = false;
        err = "Could not write " + r.localFile;
    }
    finish(r.done, ok, err);
}

} // namespace platform
