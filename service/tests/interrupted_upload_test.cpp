// A service killed in the middle of an upload leaves nothing half-stored: no file under
// its final name, no row, and the partial temporary file is removed at the next start.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "store/sqlite_db.h"
#include "support/child_service.h"
#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

// Counts regular files at every depth below the folder; subfolders themselves are not counted. The
// error_code form of the iterator does not throw on a missing folder, it just yields nothing, so
// the result is then 0.
size_t count_files(const std::string& dir) {
  size_t n = 0;
  std::error_code ec;
  for (const auto& e : fs::recursive_directory_iterator(dir, ec))
    if (e.is_regular_file()) ++n;
  return n;
}

// Looks only at the folder's top level and gives 0 for an empty or missing one, so the wait loop
// below can call it before anything has been written there.
uintmax_t biggest_file(const std::string& dir) {
  uintmax_t most = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) most = std::max(most, e.file_size(ec));
  return most;
}

// A bare socket, because an HTTP client would send the whole body it declares and this test has to
// stop part-way. The caller owns the descriptor and closes it; -1 means the connection was
// refused.
int connect_to(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
  return fd;
}

TEST(InterruptedUpload, KilledServiceLeavesNothingHalfStored) {
  TempDir dir;
  // The command that adds the account and both runs of the service share this environment, and so
  // one data folder. Port 0 lets the system pick a free port, which is then read from
  // service.port().
  std::map<std::string, std::string> env = {{"QUILLET_DATA_DIR", dir.path() + "/data"},
                                             {"QUILLET_LISTEN_PORT", "0"},
                                             {"QUILLET_PASSWORD_HASHING", "minimum"}};
  ASSERT_EQ(run_service_command({"user", "add", "up@example.com"}, env, "upload password\n").exit_code, 0);
  std::string token;
  {
    ChildService service(env);
    httplib::Client client("127.0.0.1", service.port());
    auto login = client.Post("/api/auth/desktop/login", R"({"email":"up@example.com","password":"upload password"})",
                             "application/json");
    ASSERT_TRUE(login);
    token = parse_body(login)["token"];

    const std::string boundary = "quilletboundary";
    const std::string head = "--" + boundary +
                             "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"big.pdf\"\r\n"
                             "Content-Type: application/pdf\r\n\r\n%PDF-1.7\n";
    // The header promises 4 MiB after the part's head but only 512 KiB follow, with no closing
    // boundary. The service is left waiting for the other 3.5 MiB, so the upload cannot complete
    // before the kill.
    const size_t declared = head.size() + 4 * 1024 * 1024;
    int fd = connect_to(service.port());
    ASSERT_GE(fd, 0);
    std::string request = "POST /api/storage/files HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + token +
                          "\r\nContent-Type: multipart/form-data; boundary=" + boundary +
                          "\r\nContent-Length: " + std::to_string(declared) + "\r\n\r\n" + head +
                          std::string(512 * 1024, 'x');
    // MSG_NOSIGNAL turns a connection closed by the service into a failed assertion; otherwise
    // SIGPIPE would end the whole test program.
    ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
    // Wait until the service has written part of the upload to disk, then kill it.
    std::string temp_dir = env["QUILLET_DATA_DIR"] + "/tmp";
    // Waits at most 500 × 10 ms, about five seconds. The mark is half of the 512 KiB sent, so data
    // still held in buffers does not keep the loop from ending.
    for (int i = 0; i < 500 && biggest_file(temp_dir) < 256 * 1024; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_GE(biggest_file(temp_dir), 256u * 1024u);
    // The kill comes before the socket is closed. In the other order the service could notice the
    // lost client and tidy up by itself, and the restart would have nothing to prove.
    service.kill_now();
    ::close(fd);
    EXPECT_EQ(count_files(temp_dir), 1u);  // the partial upload, in the temporary folder only
  }
  EXPECT_EQ(count_files(env["QUILLET_DATA_DIR"] + "/files"), 0u);
  {
    // The table is read directly while no service is running, and the block closes the database
    // before the next start.
    store::Db db(env["QUILLET_DATA_DIR"] + "/quillet.db");
    auto lock = db.lock();
    store::Statement st(db.raw(), "SELECT COUNT(*) FROM files");
    st.step();
    EXPECT_EQ(st.column_int(0), 0);
  }
  // The check for an empty temporary folder follows at once, so the clean-up has to be done by the
  // time the constructor returns. The old token is used again below, so the session must outlive
  // the kill too.
  ChildService restarted(env);
  EXPECT_EQ(count_files(env["QUILLET_DATA_DIR"] + "/tmp"), 0u);
  httplib::Client client("127.0.0.1", restarted.port());
  auto recent = client.Get("/api/storage/recent", {{"Authorization", "Bearer " + token}});
  ASSERT_TRUE(recent);
  EXPECT_EQ(parse_body(recent)["files"], json::array());
}

}  // namespace
}  // namespace quillet::testing
