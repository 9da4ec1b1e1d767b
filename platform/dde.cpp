/*
 * Plays a DDE server for tests: a conversation opens only for a pair registered earlier with
 * serve(), matched without regard to case. Opens, requests, commands, pokes and closes are
 * recorded whether or not they succeed, and what is sent succeeds only while a conversation is
 * open.
 */
#include "platform/dde.h"

#include "base/strings.h"

namespace platform {

namespace {
std::string serverKey(const std::string& application, const std::string& topic) {
    return base::LCase(application) + "|" + base::LCase(topic);
}
} // namespace

void RecordingDde::serve(const std::string& application, const std::string& topic,
                         const std::string& reply) {
    served_[serverKey(application, topic)] = reply;
}

bool RecordingDde::openConversation(const std::string& application, const std::string& topic,
                                    int timeoutTenths) {
    calls.push_back(Call{"open", application, topic, "", "", timeoutTenths});
    // A refused open also ends an earlier conversation, but app_ and topic_ keep its names, and
    // later calls are recorded under them.
    open_ = served_.count(serverKey(application, topic)) > 0;
    if (open_) {
        app_ = application;
        topic_ = topic;
    }
    return open_;
}

std::optional<std::string> RecordingDde::request(const std::string& item) {
    calls.push_back(Call{"request", app_, topic_, item, "", 0});
    if (!open_) return std::nullopt;
    // An open conversation means the key is in served_, so the index finds it and adds no empty
    // entry.
    return served_[serverKey(app_, topic_)];
}

bool RecordingDde::execute(const std::string& command) {
    calls.push_back(Call{"execute", app_, topic_, "", command, 0});
    return open_;
}

bool RecordingDde::poke(const std::string& item, const std::string& data) {
    calls.push_back(Call{"poke", app_, topic_, item, data, 0});
    return open_;
}

void RecordingDde::close() {
    calls.push_back(Call{"close", app_, topic_, "", "", 0});
    open_ = false;
}

} // namespace platform
