/*
 * Runs read_file, write_file and path_exists in their plain form, where the content travels in the
 * reply or the request itself, and checks the outcome on real files. Helpers build the JSON
 * arguments; call sends them alone, and call_raw adds the content as a separate body. Bad
 * arguments answer 400 and change nothing on disk, while a failed file operation answers 500 with
 * the command's sentence. Failed writes to an existing file also check the folder listing, so a
 * leftover temporary file is noticed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "support/host_fixture.h"
#include "support/sample_pdf.h"
#include "support/scoped_process_state.h"

namespace quillet::testing {
namespace {

using core::ReplyKind;

// The path is escaped by the JSON library, but data_json goes in untouched, so tests can send
// spellings such as 1e2 or a number too large for 64 bits exactly as written.
std::string write_args(const std::string& path, const std::string& data_json) {
    return "{\"path\":" + nlohmann::json(path).dump() + ",\"data\":" + data_json + "}";
}

std::string path_args(const std::string& path) {
    return string_arg("path", path);
}

std::string as_json_array(const std::string& bytes) {
    nlohmann::json array = nlohmann::json::array();
    // Unsigned matters: where char is signed, the byte 0xff would become -1 instead of 255, and
    // write_file refuses negative values.
    for (const unsigned char byte : bytes) array.push_back(byte);
    return array.dump();
}

class FileCommands : public HostFixture {};

TEST_F(FileCommands, ReadFileGivesTheRawBytesOfARealPdf) {
    const std::string pdf = temp / "sample.pdf";
    write_text(pdf, sample_pdf());
    const std::string expected = read_text(pdf);
    const auto reply = call("read_file", path_args(pdf));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.kind, ReplyKind::Bytes);
    EXPECT_EQ(reply.body.size(), expected.size());
    EXPECT_TRUE(reply.body == expected);
}

TEST_F(FileCommands, ReadFileFailsWithItsSentence) {
    ::mkdir((temp / "folder.pdf").c_str(), 0700);
    for (const std::string& path : {temp / "missing.pdf", temp / "folder.pdf", std::string("")}) {
        const auto reply = call("read_file", path_args(path));
        EXPECT_EQ(reply.status, 500) << path;
        // A successful read answers raw bytes, but a failed one answers JSON, so callers must look
        // at the kind before using the body.
        EXPECT_EQ(reply.kind, ReplyKind::Json);
        EXPECT_EQ(reply.body, json_string("Could not read the file.")) << path;
    }
}

TEST_F(FileCommands, WriteFileStoresTheBytesOfAJsonArray) {
    // The explicit length keeps the zero byte in the middle from ending the string. It counts 13
    // written bytes plus the literal's closing zero, so the content holds two zeros.
    const std::string bytes("%PDF-1.4\n\0\xff\x80\x7f", 14);
    const auto reply = call("write_file", write_args(temp / "out.pdf", as_json_array(bytes)));
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, "null");
    EXPECT_EQ(read_text(temp / "out.pdf"), bytes);
}

TEST_F(FileCommands, WriteFileTakesARawBody) {
    const std::string pdf = sample_pdf();
    // With a raw body the JSON arguments carry only the path; no data argument is needed.
    const auto reply = call_raw("write_file", path_args(temp / "copy.pdf"), pdf);
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(read_text(temp / "copy.pdf") == pdf);
}

TEST_F(FileCommands, WriteFileEmptyArrayMakesAnEmptyFile) {
    // An empty array is valid data, not a missing argument.
    EXPECT_EQ(call("write_file", write_args(temp / "empty.pdf", "[]")).status, 200);
    EXPECT_EQ(read_text(temp / "empty.pdf"), "");
}

TEST_F(FileCommands, ByteValuesOutsideTheRangeOrOfAnotherTypeAreArgumentErrors) {
    write_text(temp / "doc.pdf", "original");
    // One bad element refuses the whole array, as in [0,255,256]. 1e2 equals 100 and is in range,
    // but JSON parses it as a floating-point number, so it is refused like 1.5.
    for (const char* data : {"[256]", "[-1]", "[1.5]", "[\"7\"]", "[null]", "[true]", "[[1]]", "[{\"b\":1}]",
                             "[1,2,3,1e2]", "[0,255,256]", "[18446744073709551616]", "\"AAEC\"", "null", "{}", "7"}) {
        // Tries an existing and a new target, so the checks after the loop show that a refusal
        // neither alters a file nor creates one.
        for (const std::string& target : {temp / "doc.pdf", temp / "new.pdf"}) {
            const auto reply = call("write_file", write_args(target, data));
            EXPECT_EQ(reply.status, 400) << data;
            EXPECT_EQ(reply.body, json_string("Invalid argument `data` for command write_file.")) << data;
        }
    }
    EXPECT_EQ(read_text(temp / "doc.pdf"), "original");
    EXPECT_EQ(names_in(temp.path()), (std::vector<std::string>{"doc.pdf", "home"}));
}

TEST_F(FileCommands, WriteFileIntoAMissingFolderFailsAndCreatesNothing) {
    const auto reply = call("write_file", write_args(temp / "gone/out.pdf", "[1,2,3]"));
    EXPECT_EQ(reply.status, 500);
    EXPECT_EQ(reply.body, json_string("Could not save the file."));
    EXPECT_FALSE(exists(temp / "gone"));
}

TEST_F(FileCommands, AFailedWriteKeepsTheExistingFileIntact) {
    write_text(temp / "doc.pdf", "the saved document");
    {
        // The 100000-byte body can't fit under the 1024-byte limit, so the write fails on the way.
        // The inner block ends the limit before the results are checked.
        ScopedFileSizeLimit limit(1024);
        const auto reply = call_raw("write_file", path_args(temp / "doc.pdf"), std::string(100000, 'x'));
        EXPECT_EQ(reply.status, 500);
        EXPECT_EQ(reply.body, json_string("Could not save the file."));
    }
    // Writing straight into the target would have destroyed this text before the failure was
    // known.
    EXPECT_EQ(read_text(temp / "doc.pdf"), "the saved document");
    EXPECT_EQ(names_in(temp.path()), (std::vector<std::string>{"doc.pdf", "home"}));
}

TEST_F(FileCommands, ASuccessfulWriteKeepsTheFilesPermissions) {
    write_text(temp / "doc.pdf", "v1");
    ::chmod((temp / "doc.pdf").c_str(), 0640);
    // 118 and 50 are the character codes of "v2".
    ASSERT_EQ(call("write_file", write_args(temp / "doc.pdf", "[118,50]")).status, 200);
    EXPECT_EQ(read_text(temp / "doc.pdf"), "v2");
    // A save that puts a new file in place of the old one has to carry the mode over, or the
    // document would end up with the new file's own permissions.
    EXPECT_EQ(mode_of(temp / "doc.pdf"), 0640u);
}

TEST_F(FileCommands, PathExistsNeverFails) {
    write_text(temp / "a.pdf", "");
    // Directories count as existing. The last row looks for a child of a regular file, which the
    // system reports as an error; the command still answers false with status 200.
    const struct {
        std::string path;
        const char* answer;
    } cases[] = {
        {temp / "a.pdf", "true"},
        {temp.path(), "true"},
        {temp / "missing", "false"},
        {"", "false"},
        {temp / "a.pdf/child", "false"},
    };
    for (const auto& c : cases) {
        const auto reply = call("path_exists", path_args(c.path));
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.body, c.answer) << c.path;
    }
}

}  // namespace
}  // namespace quillet::testing
