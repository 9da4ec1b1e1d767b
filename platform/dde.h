#pragma once
// DDE client conversations with browsers. On Linux no DDE server ever answers, so the programs'
// own fallback (starting the browser with the file) runs; tests use RecordingDde, which can
// play a server.
#include <optional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// Runtime error numbers of failed conversations.
inline constexpr int kDdeNoResponse = 282;  // "No foreign application responded to a DDE initiate"
inline constexpr int kDdeTimeout = 286;     // "Timeout occurred while waiting for DDE response"

class DdeClient {
public:
    virtual ~DdeClient() = default;
    // True when a server for application|topic answered within the time-out (tenths of a second).
    virtual bool openConversation(const std::string& application, const std::string& topic,
                                  int timeoutTenths) = 0;
    virtual bool isOpen() const = 0;
    // Request transaction; nullopt on failure (no conversation, refused or timed out).
    virtual std::optional<std::string> request(const std::string& item) = 0;
    virtual bool execute(const std::string& command) = 0;
    virtual bool poke(const std::string& item, const std::string& data) = 0;
    virtual void close() = 0;
};

// The Linux implementation: nobody answers.
class NoDde : public DdeClient {
public:
    bool openConversation(const std::string&, const std::string&, int) override { return false; }
    bool isOpen() const override { return false; }
    std::optional<std::string> request(const std::string&) override { return std::nullopt; }
    bool execute(const std::string&) override { return false; }
    bool poke(const std::string&, const std::string&) override { return false; }
    void close() override {}
};

// Records every call; answers for the application|topic pairs it is told to serve.
class RecordingDde : public DdeClient {
public:
    struct Call {
        std::string kind;  // "open", "request", "execute", "poke", "close"
        std::string application, topic, item, data;
        int timeoutTenths = 0;
        bool operator==(const Call&) const = default;
    };
    // Serve application|topic (e.g. "iexplore", "WWW_OpenURL"); requests give `reply`.
    void serve(const std::string& application, const std::string& topic,
               const std::string& reply = "");

    bool openConversation(const std::string& application, const std::string& topic,
                          int timeoutTenths) override;
    bool isOpen() const override { return open_; }
    std::optional<std::string> request(const std::string& item) override;
    bool execute(const std::string& command) override;
    bool poke(const std::string& item, const std::string& data) override;
    void close() override;

    std::vector<Call> calls;

private:
    std::map<std::string, std::string> served_;  // "app|topic" lower-cased -> reply
    bool open_ = false;
    std::string app_, topic_;
};

} // namespace platform
