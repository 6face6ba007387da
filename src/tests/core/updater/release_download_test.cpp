// Downloads from a real HTTP server on this machine: progress events, answers without a
// length, a server that drops the connection, answers over the size limit, refused addresses.
#include "updater/release_download.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/local_http_server.h"
#include "support/temp_dir.h"

namespace quillet::core::updater {
namespace {

using testing::LocalHttpServer;
using testing::TempDir;

// Without a Content-Length the client learns the end of the body only from the closing connection,
// which is why the head announces `Connection: close`.
std::string answer_with(const std::string& body, bool with_length) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: application/gzip\r\nConnection: close\r\n";
    if (with_length) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}

struct Recorded {
    std::vector<DownloadEvent> events;
    // The sink keeps a pointer to this object, so the object must stay in place and alive while a
    // download may still report events.
    DownloadEventSink sink() {
        return [this](const DownloadEvent& event) { events.push_back(event); };
    }
    std::uint64_t progress_sum() const {
        std::uint64_t sum = 0;
        for (const auto& event : events)
            if (event.kind == DownloadEvent::Kind::Progress) sum += event.chunk_length;
        return sum;
    }
};

// Gives bytes such as 0, 131, 11 (262 - 251) and so on. The pattern repeats every 251 bytes, which
// doesn't line up with blocks sized in powers of two, so lost or swapped blocks show up in the
// comparison.
std::string body_of(std::size_t size) {
    std::string body(size, '\0');
    for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<char>((i * 131) % 251);
    return body;
}

TEST(ReleaseDownload, ReportsStartPiecesAndEndAndKeepsTheBytes) {
    for (const bool with_length : {true, false}) {
        TempDir temp;
        const std::string body = body_of(300 * 1024);
        LocalHttpServer server(LocalHttpServer::Behaviour::Answer, answer_with(body, with_length));
        Recorded recorded;
        const auto path = download_to_folder(server.origin() + "/dl/pdf/q.tar.gz", temp.path(), {}, recorded.sink());
        ASSERT_TRUE(path) << path.error().message;
        EXPECT_EQ(testing::read_text(path.value()), body);
        // rfind() with position 0 matches only at the start, so this checks the prefix. The file
        // gets a `.download-` name in the folder, not the name from the address.
        EXPECT_EQ(path.value().rfind(temp.path() + "/.download-", 0), 0u);

        // One start, at least one piece and one end. The ASSERT also protects front() and back()
        // below from an empty list.
        ASSERT_GE(recorded.events.size(), 3u);
        EXPECT_EQ(recorded.events.front().kind, DownloadEvent::Kind::Started);
        if (with_length) {
            EXPECT_EQ(recorded.events.front().content_length, body.size());
        } else {
            EXPECT_FALSE(recorded.events.front().content_length.has_value());
        }
        EXPECT_EQ(recorded.events.back().kind, DownloadEvent::Kind::Finished);
        // How many pieces arrive isn't fixed, so the sum of their lengths is compared: 300 * 1024
        // = 307,200 bytes.
        EXPECT_EQ(recorded.progress_sum(), body.size());
        const auto requests = server.wait_for_requests(1, std::chrono::seconds(5));
        // One download makes exactly one request; a second would mean that the file was probed or
        // fetched again.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].request_line, "GET /dl/pdf/q.tar.gz HTTP/1.1");
    }
}

TEST(ReleaseDownload, LeavesNothingBehindWhenItFails) {
    const std::string body = body_of(64 * 1024);
    struct Case {
        const char* what;
        std::string answer;
        std::uint64_t limit;
    };
    // The first case announces 131,072 bytes and sends 65,536. The limit 512ull << 20 is
    // 536,870,912 bytes, so the 2,147,483,648 announced in the fourth case is too much, however
    // little follows. The third case announces nothing, so its excess can only be noticed by
    // counting what arrives.
    const Case cases[] = {
        {"the server drops the connection mid-way",
         "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size() * 2) + "\r\nConnection: close\r\n\r\n" + body,
         512ull << 20},
        {"an announced length over the limit", answer_with(body, true), 1024},
        {"an unannounced length over the limit", answer_with(body, false), 1024},
        {"a 2 GB answer", "HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\nConnection: close\r\n\r\n" + body, 512ull << 20},
        {"an HTTP error", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found", 512ull << 20},
        {"a redirect to plain http", "HTTP/1.1 302 Found\r\nLocation: http://example.com/x\r\nContent-Length: 0\r\n\r\n",
         512ull << 20},
    };
    for (const auto& c : cases) {
        // Each case has a fresh folder and server, so a leftover file can only come from the case
        // being checked.
        TempDir temp;
        LocalHttpServer server(LocalHttpServer::Behaviour::Answer, c.answer);
        DownloadLimits limits;
        limits.max_bytes = c.limit;
        Recorded recorded;
        const auto path = download_to_folder(server.origin() + "/q.tar.gz", temp.path(), limits, recorded.sink());
        EXPECT_FALSE(path) << c.what;
        EXPECT_TRUE(testing::names_in(temp.path()).empty()) << c.what;
        // Start and progress events may have been sent before the failure; only the end event is
        // ruled out, because a listener would take it for success.
        for (const auto& event : recorded.events) EXPECT_NE(event.kind, DownloadEvent::Kind::Finished) << c.what;
    }
}

TEST(ReleaseDownload, StopsWhenCancelled) {
    TempDir temp;
    LocalHttpServer server(LocalHttpServer::Behaviour::Silent);
    // The flag is set before the download starts. `limits` holds only its address, so the flag
    // must outlive the call.
    std::atomic<bool> cancel{true};
    DownloadLimits limits;
    limits.cancel = &cancel;
    // The empty sink shows that a download can be asked for without a listener for its events.
    EXPECT_FALSE(download_to_folder(server.origin() + "/q.tar.gz", temp.path(), limits, {}));
    EXPECT_TRUE(testing::names_in(temp.path()).empty());
}

TEST(ReleaseDownload, RefusesAddressesOutsideHttpsAndThisMachine) {
    TempDir temp;
    // In turn: plain http to another host, two other schemes, a user name in front of a local
    // host, an empty address, and a name with no scheme. The file and the text download must
    // refuse the same ones.
    for (const char* url : {"http://example.com/q.tar.gz", "ftp://127.0.0.1/q.tar.gz", "file:///etc/passwd",
                            "http://user@127.0.0.1:1/q", "", "q.tar.gz"}) {
        EXPECT_FALSE(download_to_folder(url, temp.path(), {}, {})) << url;
        EXPECT_FALSE(fetch_text(url, 1024)) << url;
    }
    EXPECT_TRUE(testing::names_in(temp.path()).empty());
}

TEST(ReleaseDownload, FetchesTextWithinItsLimit) {
    LocalHttpServer server(LocalHttpServer::Behaviour::Answer, answer_with("{\"version\":\"1.3.0\"}", true));
    const auto text = fetch_text(server.origin() + "/dl/pdf/latest.json", 1024);
    ASSERT_TRUE(text);
    EXPECT_EQ(text.value(), "{\"version\":\"1.3.0\"}");
    // 4,096 bytes with no announced length against a limit of 1,024: the call must fail, not
    // return the first part as if it were the whole text.
    LocalHttpServer big(LocalHttpServer::Behaviour::Answer, answer_with(std::string(4096, 'x'), false));
    EXPECT_FALSE(fetch_text(big.origin() + "/dl/pdf/latest.json", 1024));
}

}  // namespace
}  // namespace quillet::core::updater
