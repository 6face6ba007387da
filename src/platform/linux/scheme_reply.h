#pragma once
// Answers one request of the app scheme. A PendingReply may outlive the callback that got
// the request (dialogs answer later) and guarantees exactly one answer: sending twice is a
// no-op, and one dropped unanswered answers with an error.
#include <webkit2/webkit2.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/ipc_message.h"

namespace quillet::platform {

struct ResponseHeader {
    std::string name;
    std::string value;
};

// status with a body; Content-Type is one of the headers, as WebKit ignores the separate
// content type once headers are set.
void finish_scheme_request(WebKitURISchemeRequest* request, unsigned status, std::string body,
                           const std::vector<ResponseHeader>& headers);

class PendingReply {
public:
    explicit PendingReply(WebKitURISchemeRequest* request);
    PendingReply(PendingReply&& other) noexcept;
    PendingReply& operator=(PendingReply&&) = delete;
    PendingReply(const PendingReply&) = delete;
    ~PendingReply();

    void send(core::IpcReply reply);
    bool sent() const { return request_ == nullptr; }

private:
    WebKitURISchemeRequest* request_;
};

}  // namespace quillet::platform
