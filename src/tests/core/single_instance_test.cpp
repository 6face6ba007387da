/*
 * Checks how copies of the program that share a folder and an app id agree on one primary, and how
 * a later copy passes its command line on. acquire() gives the first caller the Primary role with
 * a listening socket and later callers the Secondary role; a secondary sends a LaunchMessage with
 * forward(), and the primary picks it up with accept_launch(). The lock file and the socket in the
 * temporary folder are the state they share. Other cases use a raw socket or a child process to
 * play stale, silent, malformed or foreign peers. The last tests cover the message's JSON form and
 * the choice of a PDF from its arguments.
 */
#include "single_instance.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "support/scoped_process_state.h"
#include "support/temp_dir.h"

namespace quillet::core {
namespace {

using testing::exists;
using testing::mode_of;
using testing::TempDir;
using testing::write_text;
using Clock = std::chrono::steady_clock;

constexpr const char* kAppId = "com.quillet.pdf";

// Runs `body` in a child process and gives its exit status (0 for success).
int in_child_process(const std::function<bool()>& body) {
    const pid_t child = ::fork();
    // _exit skips the destructors of objects the child inherited. A normal return would run the
    // child's copies of the temporary folder and of the primary, and could delete files the parent
    // still uses.
    if (child == 0) ::_exit(body() ? 0 : 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit status; 99 differs from both 0 and 1, so the caller
    // sees a failure of its own kind.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
}

// Connects without SingleInstance, so that a test can send any bytes or none. The caller owns the
// returned descriptor and must close it; -1 means the connection failed.
int connect_raw(const std::string& socket_path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // string::copy adds no terminator. The address starts zeroed and its last byte is left alone,
    // so the path stays terminated; a longer path would be cut.
    socket_path.copy(address.sun_path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// send() may take only part of the text, so the loop continues from what was accepted.
// MSG_NOSIGNAL turns a closed peer into a false result; without it SIGPIPE would end the test
// program.
bool send_text(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Each test gets a temporary folder of its own, so locks and sockets of one test can't decide the
// roles in another.
class SingleInstanceTest : public ::testing::Test {
protected:
    // Throws when acquire() fails, because gtest's ASSERT macros work only in functions that
    // return void. A wrong role is recorded as a failure, but the instance is still handed to the
    // caller.
    SingleInstance acquire_as(SingleInstance::Role expected) {
        auto acquired = SingleInstance::acquire(temp.path(), kAppId);
        if (!acquired.ok()) throw std::runtime_error(acquired.error().message);
        EXPECT_EQ(acquired.value().role(), expected);
        return std::move(acquired.value());
    }
    std::string socket_path() const { return temp / "com.quillet.pdf.sock"; }

    TempDir temp;
};

TEST_F(SingleInstanceTest, TheFirstCopyListensAndLaterOnesDoNot) {
    SingleInstance primary = acquire_as(SingleInstance::Role::Primary);
    EXPECT_GE(primary.listen_fd(), 0);
    EXPECT_EQ(mode_of(socket_path()) & 0777, 0600u);
    EXPECT_TRUE(exists(temp / "com.quillet.pdf.lock"));

    // The primary is still alive in this same process, so the roles must hold between two objects
    // here as well as between processes, which the child below tries.
    SingleInstance secondary = acquire_as(SingleInstance::Role::Secondary);
    EXPECT_LT(secondary.listen_fd(), 0);
    // A secondary has no listening socket, and asking it for a launch gives an empty result
    // instead of an error.
    EXPECT_FALSE(secondary.accept_launch().has_value());

    EXPECT_EQ(in_child_process([&] {
                  auto other = SingleInstance::acquire(temp.path(), kAppId);
                  return other.ok() && other.value().role() == SingleInstance::Role::Secondary;
              }),
              0);
}

TEST_F(SingleInstanceTest, ASecondLaunchHandsItsPdfWithCapitalsAndSpacesToTheRunningCopy) {
    ::mkdir((temp / "My Scans").c_str(), 0700);
    const std::string pdf = temp / "My Scans/Annual REPORT 2024.PDF";
    write_text(pdf, "%PDF-1.7");
    SingleInstance primary = acquire_as(SingleInstance::Role::Primary);

    // Only the last argument names an existing PDF: `--new` is an option and notes.txt is not
    // created. The choice at the end must therefore skip three entries, the program path included.
    const LaunchMessage sent{{"/usr/bin/quillet-pdf", "--new", temp / "notes.txt", pdf}, "/home/ann/Work Folder"};
    // The child has ended before the parent accepts anything. forward() must therefore succeed
    // without waiting for an answer, and the message must stay readable after its sender is gone.
    const int child_status = in_child_process([&] {
        auto second = SingleInstance::acquire(temp.path(), kAppId);
        return second.ok() && second.value().role() == SingleInstance::Role::Secondary &&
               second.value().forward(sent);
    });
    ASSERT_EQ(child_status, 0);

    const auto received = primary.accept_launch();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->argv, sent.argv);
    EXPECT_EQ(received->cwd, sent.cwd);
    EXPECT_EQ(first_existing_pdf(received->argv), pdf);
}

TEST_F(SingleInstanceTest, LeftoverSocketsFromACrashedCopyAreReplaced) {
    // bind() fails when any file exists at its path, so acquire() has to clear even a plain file
    // before it can listen.
    write_text(socket_path(), "not a socket");
    {
        SingleInstance primary = acquire_as(SingleInstance::Role::Primary);
        SingleInstance secondary = acquire_as(SingleInstance::Role::Secondary);
        ASSERT_TRUE(secondary.forward({{"quillet-pdf"}, "/"}));
        EXPECT_TRUE(primary.accept_launch().has_value());
    }
    // A socket file nobody listens on, as a killed copy leaves it.
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file and closing the descriptor doesn't remove it, so the path
    // stays while connections to it are refused. The bind also needs a free path, so it fails if
    // the primary of the block above left its file behind.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    socket_path().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(stale);
    SingleInstance primary = acquire_as(SingleInstance::Role::Primary);
    // Listening alone isn't enough: a message has to arrive through the replaced socket, which
    // shows that the path leads to the new primary.
    SingleInstance secondary = acquire_as(SingleInstance::Role::Secondary);
    ASSERT_TRUE(secondary.forward({{"quillet-pdf", "x.pdf"}, "/"}));
    const auto received = primary.accept_launch();
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->argv.at(1), "x.pdf");
}

TEST_F(SingleInstanceTest, WhenTheRunningCopyEndsTheNextLaunchTakesOver) {
    {
        SingleInstance primary = acquire_as(SingleInstance::Role::Primary);
        SingleInstance moved(std::move(primary));  // ownership moves with the object
        EXPECT_TRUE(exists(socket_path()));
    }
    // Both objects are destroyed by now, the new owner first and the emptied one after it. The
    // socket file is gone, and the lock is free as well, since the next acquire() becomes primary.
    EXPECT_FALSE(exists(socket_path()));
    SingleInstance next = acquire_as(SingleInstance::Role::Primary);
    EXPECT_TRUE(exists(socket_path()));
}

TEST_F(SingleInstanceTest, AcceptingNeverWaitsLong) {
    SingleInstance primary = acquire_as(SingleInstance::Role::Primary);
    // Times are taken from a steady clock, so a change of the system time can't upset the limits.
    auto start = Clock::now();
    EXPECT_FALSE(primary.accept_launch().has_value());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500)) << "nobody connected";

    // The kernel completes the connection before the primary accepts it. With no data and no end
    // of input, only a time limit in accept_launch() can end the read.
    const int silent = connect_raw(socket_path());  // connects, then says nothing and stays open
    ASSERT_GE(silent, 0);
    start = Clock::now();
    EXPECT_FALSE(primary.accept_launch().has_value());
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(2500)) << "a silent peer";
    ::close(silent);

    // After the silent peer the same primary must still take a proper launch; one bad connection
    // may not use up the listener.
    SingleInstance secondary = acquire_as(SingleInstance::Role::Secondary);
    ASSERT_TRUE(secondary.forward({{"quillet-pdf"}, "/"}));
    EXPECT_TRUE(primary.accept_launch().has_value()) << "still serving after a bad peer";
}

TEST_F(SingleInstanceTest, MalformedOrOversizedMessagesAreDropped) {
    SingleInstance primary = acquire_as(SingleInstance::Role::Primary);
    // In turn: text that isn't JSON, `argv` as a string, an `argv` entry that is a number, a
    // missing `cwd`, and an array where an object belongs. One wrong part drops the whole message.
    for (const std::string& text : {std::string("not json"), std::string(R"({"argv":"x.pdf","cwd":"/"})"),
                                   std::string(R"({"argv":["a",1],"cwd":"/"})"), std::string(R"({"argv":["a"]})"),
                                   std::string("[]")}) {
        const int fd = connect_raw(socket_path());
        ASSERT_TRUE(send_text(fd, text));
        ::shutdown(fd, SHUT_WR);
        // The write side was shut down above, so the reader meets the end of input and judges the
        // complete text, not a message that is still open.
        EXPECT_FALSE(primary.accept_launch().has_value()) << text;
        ::close(fd);
    }

    // 2 << 20 is 2,097,152, so the one argument alone is 2 MiB long.
    const std::string huge = R"({"argv":[")" + std::string(2 << 20, 'a') + R"("],"cwd":"/"})";
    const int fd = connect_raw(socket_path());
    // Sending needs its own thread: once the socket buffer is full, send() blocks until somebody
    // reads, and on this thread accept_launch() would never be reached.
    std::thread writer([&] {
        send_text(fd, huge);
        ::shutdown(fd, SHUT_WR);
    });
    EXPECT_FALSE(primary.accept_launch().has_value());
    ::shutdown(fd, SHUT_RDWR);  // frees the writer if the reader stopped early
    // Joining comes before closing, so that the writer can't use a descriptor number that has been
    // closed and perhaps given out again.
    writer.join();
    ::close(fd);

    SingleInstance secondary = acquire_as(SingleInstance::Role::Secondary);
    EXPECT_FALSE(secondary.forward({{"quillet-pdf", std::string(2 << 20, 'b')}, "/"})) << "refused before sending";
}

TEST_F(SingleInstanceTest, ForwardingFailsWhenNoCopyListens) {
    // The lock is held, but nobody has bound the socket (a copy hung while starting).
    const int holder = ::open((temp / "com.quillet.pdf.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // An flock lock belongs to one opening of the file. When acquire() opens the same file again
    // the two conflict, even within one process, and it reports Secondary although there is no
    // socket.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    SingleInstance secondary = acquire_as(SingleInstance::Role::Secondary);
    const auto start = Clock::now();
    EXPECT_FALSE(secondary.forward({{"quillet-pdf"}, "/"}));
    // Giving up may take a moment, but a launch must not hang behind a copy that doesn't answer.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
    ::close(holder);
}

TEST_F(SingleInstanceTest, AnotherUsersLaunchIsRefused) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to connect as a second user";
    SingleInstance primary = acquire_as(SingleInstance::Role::Primary);
    // Open the way on purpose so that only the peer check stands between the two users.
    ::chmod(temp.path().c_str(), 0711);
    ::chmod(socket_path().c_str(), 0666);
    // The identity changes in a child so that the test itself stays root. The group goes first,
    // because after setuid() the process would no longer have the right to change it.
    const int child_status = in_child_process([&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return false;
        const int fd = connect_raw(socket_path());
        return fd >= 0 && send_text(fd, R"({"argv":["quillet-pdf","/tmp/evil.pdf"],"cwd":"/"})") &&
               ::shutdown(fd, SHUT_WR) == 0;
    });
    // If the child had not connected and sent its text, the refusal below would pass for the wrong
    // reason.
    ASSERT_EQ(child_status, 0) << "the other user must have reached the socket";
    EXPECT_FALSE(primary.accept_launch().has_value());

    SingleInstance secondary = acquire_as(SingleInstance::Role::Secondary);
    ASSERT_TRUE(secondary.forward({{"quillet-pdf"}, "/"}));
    EXPECT_TRUE(primary.accept_launch().has_value()) << "the same user still gets through";
}

// The folder must exist, the socket path must fit its address field (108 bytes on Linux, while
// this name alone has 120 letters), and an app id may not lead out of the folder.
TEST_F(SingleInstanceTest, RefusesALocationItCannotUse) {
    EXPECT_FALSE(SingleInstance::acquire(temp / "missing", kAppId).ok());
    EXPECT_FALSE(SingleInstance::acquire(temp.path() + "/" + std::string(120, 'x'), kAppId).ok());
    EXPECT_FALSE(SingleInstance::acquire(temp.path(), "../escape").ok());
}

// Backslashes, quotes, a non-ASCII letter and an empty last argument are what a careless JSON step
// would alter or drop.
TEST(LaunchMessage, RoundTripsArgumentsExactly) {
    const LaunchMessage message{{"/usr/bin/quillet-pdf", "C:\\odd\\name \"quoted\".PDF", "caf\xC3\xA9.pdf", ""},
                                "/home/ann"};
    const auto parsed = LaunchMessage::from_json(message.to_json());
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->argv, message.argv);
    EXPECT_EQ(parsed->cwd, message.cwd);
}

TEST(FirstExistingPdf, PicksTheFirstExistingPdfAsGiven) {
    TempDir temp;
    write_text(temp / "first.pdf", "");
    write_text(temp / "Second.PDF", "");
    write_text(temp / "notes.txt", "");
    ::mkdir((temp / "folder.pdf").c_str(), 0700);
    // Relative names are looked up in the current folder, so it must be the temporary one while
    // the cases run.
    testing::ScopedCwd cwd(temp.path());
    // The extension may be in capitals, but the name must match the disk exactly. The result is
    // the argument as typed, so `./Second.PDF` keeps its `./`. An existing folder called
    // folder.pdf counts too: the check asks for existence, not for a regular file.
    const struct {
        std::vector<std::string> argv;
        std::optional<std::string> expected;
    } cases[] = {
        {{"quillet-pdf", "first.pdf", "Second.PDF"}, "first.pdf"},
        {{"quillet-pdf", "missing.pdf", "notes.txt", "Second.PDF"}, "Second.PDF"},
        {{"quillet-pdf", "./Second.PDF"}, "./Second.PDF"},
        {{"quillet-pdf", temp / "Second.PDF"}, temp / "Second.PDF"},
        {{"quillet-pdf", "folder.pdf"}, "folder.pdf"},
        {{"quillet-pdf", "second.pdf"}, std::nullopt},  // names are case-sensitive on disk
        {{"quillet-pdf", "notes.txt"}, std::nullopt},
        {{"first.pdf"}, std::nullopt},                   // the program path is not an argument
        {{}, std::nullopt},
        {{"quillet-pdf", ".pdf"}, std::nullopt},
    };
    for (const auto& c : cases) {
        // Two cases have no argv[1], so the failure text must check the size before it reads one.
        EXPECT_EQ(first_existing_pdf(c.argv), c.expected) << (c.argv.size() > 1 ? c.argv[1] : "");
    }
}

// A later launch is made in a folder of its own; a relative name means a file there, never
// one beside the running copy.
TEST(LaunchedPdf, RelativeNamesAreJudgedInTheLaunchingFolder) {
    TempDir temp;
    ::mkdir((temp / "typed here").c_str(), 0700);
    ::mkdir((temp / "running copy").c_str(), 0700);
    write_text(temp / "typed here/Report.PDF", "");
    write_text(temp / "running copy/Report.PDF", "");
    // This name exists beside the running copy only, so a lookup that used the current folder by
    // mistake would find it.
    write_text(temp / "running copy/only-here.pdf", "");
    // E9 is a single Latin-1 byte here, not UTF-8. File names on Linux are bytes, and these must
    // come through unchanged.
    write_text(temp / "typed here/R\xE9sum\xE9.pdf", "");
    testing::ScopedCwd cwd(temp / "running copy");
    const std::string launched_in = temp / "typed here";
    // Expected paths are the launching folder, one slash and the name as typed. A trailing slash
    // isn't doubled, and `..` stays in the result: `../typed here/Report.PDF` gives
    // `<folder>/../typed here/Report.PDF`.
    const struct {
        std::vector<std::string> argv;
        std::string cwd;
        std::optional<std::string> expected;
    } cases[] = {
        {{"quillet-pdf", "Report.PDF"}, launched_in, launched_in + "/Report.PDF"},
        {{"quillet-pdf", "Report.PDF"}, launched_in + "/", launched_in + "/Report.PDF"},
        {{"quillet-pdf", "../typed here/Report.PDF"}, launched_in, launched_in + "/../typed here/Report.PDF"},
        {{"quillet-pdf", "R\xE9sum\xE9.pdf"}, launched_in, launched_in + "/R\xE9sum\xE9.pdf"},
        // Found beside the running copy only: not what the user named.
        {{"quillet-pdf", "only-here.pdf"}, launched_in, std::nullopt},
        {{"quillet-pdf", "only-here.pdf", "Report.PDF"}, launched_in, launched_in + "/Report.PDF"},
        {{"quillet-pdf", temp / "running copy/only-here.pdf"}, launched_in, temp / "running copy/only-here.pdf"},
        // Without the launching folder a relative name cannot be placed; absolute ones still can.
        {{"quillet-pdf", "Report.PDF"}, "", std::nullopt},
        {{"quillet-pdf", "Report.PDF"}, "relative/folder", std::nullopt},
        {{"quillet-pdf", "Report.PDF", launched_in + "/Report.PDF"}, "", launched_in + "/Report.PDF"},
        {{"quillet-pdf", "notes.txt"}, launched_in, std::nullopt},
        {{"Report.PDF"}, launched_in, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(launched_pdf(LaunchMessage{c.argv, c.cwd}), c.expected)
            << (c.argv.size() > 1 ? c.argv[1] : "") << " in " << c.cwd;
    }
}

}  // namespace
}  // namespace quillet::core
