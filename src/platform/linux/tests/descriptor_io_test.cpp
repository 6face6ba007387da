// Whole-file moves on a handed-over descriptor, with real files: always from offset 0, and
// never a part of a file passed off as the whole.
#include "webext/descriptor_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace quillet::webext {
namespace {

// Gives each test a new temporary file, open for reading and writing, and removes it afterwards.
// fill() and content() use positioned calls at offset 0, so they never move the descriptor's file
// position, which some tests set on purpose.
class DescriptorIo : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quillet-descio-XXXXXX";
        // mkstemp writes the chosen name over the X's in place, so the pattern must be a writable
        // array and is copied to path_ only afterwards.
        fd_ = ::mkstemp(pattern);
        ASSERT_GE(fd_, 0);
        path_ = pattern;
    }
    void TearDown() override {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
    void fill(const std::string& content) {
        // Without the truncation, a short content written after a longer one would keep the old
        // tail.
        ASSERT_EQ(::ftruncate(fd_, 0), 0);
        ASSERT_EQ(::pwrite(fd_, content.data(), content.size(), 0), static_cast<ssize_t>(content.size()));
    }
    std::string content() {
        // Reads at most 1 MiB, well above the 200000 bytes that the write test compares.
        std::string text(1 << 20, '\0');
        const ssize_t got = ::pread(fd_, text.data(), text.size(), 0);
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        return text;
    }

    int fd_ = -1;
    std::string path_;
};

TEST_F(DescriptorIo, ReadsTheWholeFileWhateverThePosition) {
    std::string data(300000, '\0');
    // The values repeat only every 256 bytes, so most misplaced or repeated pieces would show up
    // in the comparison.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 7);
    fill(data);
    // A read from the current position would miss the first 1234 bytes.
    ASSERT_EQ(::lseek(fd_, 1234, SEEK_SET), 1234);
    std::string buffer(data.size(), 'x');
    auto got = read_whole(fd_, buffer.data(), buffer.size());
    ASSERT_TRUE(got.ok());
    EXPECT_EQ(got.value(), data.size());
    EXPECT_TRUE(buffer == data);
}

TEST_F(DescriptorIo, ReadMeasuresAgainstTheBufferItWasGiven) {
    struct Case {
        const char* what;
        std::string file;
        std::size_t capacity;
        bool ok;
        std::size_t length;
    };
    // A file shorter than the buffer is fine and reports its real length, 3 of 6. A file longer
    // than the buffer must fail: returning the 6 bytes that fit of "abcdefg" would look like a
    // complete file.
    const Case cases[] = {
        {"exactly the size", "abcdef", 6, true, 6},
        {"the file shrank", "abc", 6, true, 3},
        {"the file grew", "abcdefg", 6, false, 0},
        {"an empty file", "", 0, true, 0},
        {"an empty buffer for a file that grew", "a", 0, false, 0},
    };
    for (const Case& c : cases) {
        fill(c.file);
        std::string buffer(c.capacity, '\0');
        auto got = read_whole(fd_, buffer.data(), c.capacity);
        ASSERT_EQ(got.ok(), c.ok) << c.what;
        if (c.ok) {
            EXPECT_EQ(got.value(), c.length) << c.what;
            EXPECT_EQ(buffer.substr(0, c.length), c.file.substr(0, c.length)) << c.what;
        }
    }
}

TEST_F(DescriptorIo, ReadFromAWriteOnlyDescriptorFails) {
    // The access mode of the descriptor decides, not the file's permissions, so a second
    // descriptor to the same file is enough to make reading fail.
    const int write_only = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(write_only, 0);
    char buffer[4];
    EXPECT_FALSE(read_whole(write_only, buffer, sizeof buffer).ok());
    ::close(write_only);
}

TEST_F(DescriptorIo, WritesEveryByteFromTheStart) {
    ASSERT_EQ(::lseek(fd_, 99, SEEK_SET), 99);
    std::string data(200000, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i * 13);
    ASSERT_TRUE(write_whole(fd_, data.data(), data.size()).ok());
    EXPECT_TRUE(content() == data);
    // Nothing to write counts as success, even with a null pointer.
    EXPECT_TRUE(write_whole(fd_, nullptr, 0).ok());
}

TEST_F(DescriptorIo, WriteToAReadOnlyDescriptorFails) {
    const int read_only = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(read_only, 0);
    EXPECT_FALSE(write_whole(read_only, "abc", 3).ok());
    ::close(read_only);
}

}  // namespace
}  // namespace quillet::webext
