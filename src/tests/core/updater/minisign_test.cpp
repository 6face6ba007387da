// Signatures made by Debian's minisign tool, checked by the updater: both forms, and each
// way a signature can fail to belong to the file and the key.
#include "updater/minisign.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>

#include "support/minisign_signer.h"
#include "support/temp_dir.h"

namespace quillet::core::updater {
namespace {

using testing::MinisignKey;
using testing::SignatureForm;
using testing::TempDir;
using testing::write_text;

// Makes two real key pairs and one file for each test. `key_` is the key the updater is set up
// with, and `other_` plays a foreign signer.
class MinisignTest : public ::testing::Test {
protected:
    void SetUp() override {
        key_ = MinisignKey::generate(temp_, "release");
        other_ = MinisignKey::generate(temp_, "other");
        // A skip or a failed ASSERT in SetUp() keeps the test body from running, so the tests may
        // use `key_` and `other_` without checking them.
        if (!key_ || !other_) GTEST_SKIP() << "minisign is not installed";
        file_ = temp_ / "quillet-pdf-1.3.0-linux-x86_64.tar.gz";
        write_text(file_, "archive bytes \x01\x02\x03 that the release holds");
        auto parsed = parse_configured_public_key(key_->configured_public_key());
        ASSERT_TRUE(parsed) << parsed.error().message;
        public_key_ = parsed.value();
    }

    // The file is read anew at each call, so a test can rewrite `file_` and check the same
    // signature against the new content.
    Status verify(const std::string& signature_text) { return verify_minisign_file(public_key_, signature_text, file_); }

    // Declared before the keys and so destroyed after them; the folder they were generated in
    // outlives them.
    TempDir temp_;
    std::optional<MinisignKey> key_;
    std::optional<MinisignKey> other_;
    std::string file_;
    MinisignPublicKey public_key_;
};

TEST_F(MinisignTest, AcceptsBothFormsOfAGoodSignature) {
    // A prehashed signature covers a hash of the file, a legacy one the file's bytes. The parsed
    // flag has to tell them apart, since the check differs.
    for (auto form : {SignatureForm::Prehashed, SignatureForm::Legacy}) {
        const auto signature = key_->sign(file_, form);
        ASSERT_FALSE(signature.empty());
        const auto parsed = parse_minisign_signature(signature);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed.value().prehashed, form == SignatureForm::Prehashed);
        EXPECT_EQ(parsed.value().trusted_comment, "release");
        const auto status = verify(signature);
        EXPECT_TRUE(status) << status.error().message;
        // Release manifests may carry the signature file base64-encoded once more.
        EXPECT_TRUE(verify(testing::base64_encode(signature)));
    }
}

TEST_F(MinisignTest, RefusesAChangedFile) {
    for (auto form : {SignatureForm::Prehashed, SignatureForm::Legacy}) {
        const auto signature = key_->sign(file_, form);
        // One byte changes and the length stays the same, so a check of the size alone would miss
        // it.
        write_text(file_, "archive bytes \x01\x02\x04 that the release holds");
        EXPECT_FALSE(verify(signature));
        write_text(file_, "archive bytes \x01\x02\x03 that the release");  // cut short
        EXPECT_FALSE(verify(signature));
        write_text(file_, "archive bytes \x01\x02\x03 that the release holds");
        // With the first content back, the same signature passes again, so the refusals came from
        // the changed bytes. This also restores the file for the next form in the loop.
        EXPECT_TRUE(verify(signature));
    }
}

TEST_F(MinisignTest, RefusesAnotherKeysSignature) {
    const auto signature = other_->sign(file_, SignatureForm::Prehashed);
    const auto status = verify(signature);
    ASSERT_FALSE(status);
    // The message names the key as the cause, so a user can tell this from a damaged download.
    EXPECT_EQ(status.error().message, "The update was signed with another key.");
}

TEST_F(MinisignTest, RefusesAForeignSignatureUnderThisKeysId) {
    // The other key's signature with this key's id put in: the id matches, the key does not.
    auto theirs = parse_minisign_signature(other_->sign(file_, SignatureForm::Prehashed));
    ASSERT_TRUE(theirs);
    // Once the ids agree, the comparison of ids can't reject this signature any more; the check
    // against the public key itself has to.
    theirs.value().key_id = public_key_.key_id;
    std::ifstream file(file_, std::ios::binary);
    // verify_minisign() gets a pointer and a length, so this string must live until the call
    // returns.
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(verify_minisign(public_key_, theirs.value(),
                                 {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
}

TEST_F(MinisignTest, RefusesAWrongKeyIdWithTheRightSignature) {
    auto ours = parse_minisign_signature(key_->sign(file_, SignatureForm::Legacy));
    ASSERT_TRUE(ours);
    // Flipping one bit makes the id differ from the real one whatever its value, while the
    // signature bytes stay correct.
    ours.value().key_id[0] ^= 1;
    const std::string bytes = testing::read_text(file_);
    const auto status = verify_minisign(public_key_, ours.value(),
                                        {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().message, "The update was signed with another key.");
}

TEST_F(MinisignTest, RefusesAChangedTrustedComment) {
    const auto signature = key_->sign(file_, SignatureForm::Prehashed, "timestamp:1 file:quillet-pdf-1.3.0");
    std::string changed = signature;
    // Five characters replace five in the comment, and the signature lines stay as they were. The
    // signature over the file still fits; the global signature, which also covers the trusted
    // comment, no longer does.
    changed.replace(changed.find("1.3.0"), 5, "9.9.9");
    EXPECT_TRUE(verify(signature));
    EXPECT_FALSE(verify(changed));
}

TEST_F(MinisignTest, RefusesMalformedSignatureText) {
    const auto signature = key_->sign(file_, SignatureForm::Prehashed);
    // The text has four lines: untrusted comment, signature, trusted comment, global signature.
    // The signature in base64 starts right after the first break.
    const auto first_break = signature.find('\n');
    const auto second_break = signature.find('\n', first_break + 1);
    std::string flipped_algorithm = signature;
    // Index +1 holds the `R` and +2 the `U`. With `X` there the first decoded byte is still `E`,
    // but the upper half of the second changes from 4 to 7, so it is no longer `D`.
    flipped_algorithm[first_break + 2] = 'X';  // "RU..." is "ED" in base64; break it
    // The search for the last line starts at size - 2 to step over the final newline. It finds the
    // break before the global signature, and the + 1 keeps that break in the shortened text.
    const std::string cases[] = {
        "",
        "untrusted comment: x\n",
        signature.substr(0, second_break),                                      // no trusted comment
        signature.substr(0, signature.rfind('\n', signature.size() - 2) + 1),   // no global signature
        flipped_algorithm,
        "untrusted comment: x\nnot base64!\ntrusted comment: y\nAAAA\n",
    };
    for (const auto& text : cases) EXPECT_FALSE(verify(text)) << text;
}

TEST(MinisignKeyText, ReadsTheConfiguredFormAndRefusesOthers) {
    const std::string file_text =
        "untrusted comment: minisign public key 915CD4085B754AA1\n"
        "RWShSnVbCNRckckHxG8JhP0ma2boTq3HdWenifPdrvbHReSh5x0wE/LO\n";
    // The key line starts with `RWSh`, which decodes to the bytes 45 64 A1: two for the algorithm,
    // then the first byte of the key id.
    const auto key = parse_minisign_public_key(file_text);
    ASSERT_TRUE(key);
    // The key id is stored little-endian; minisign prints it most significant byte first.
    EXPECT_EQ(key.value().key_id[0], 0xA1);
    EXPECT_EQ(key.value().key_id[7], 0x91);
    // The configured form is the whole two-line key text, encoded in base64 once more.
    EXPECT_TRUE(parse_configured_public_key(testing::base64_encode(file_text)));
    // `RWSh` alone gives three bytes, too few for a key. The last entry is the good key text
    // itself, refused here because it lacks the outer base64 layer.
    for (const std::string& bad : {std::string(), std::string("not base64"), testing::base64_encode("hello"),
                                  testing::base64_encode("untrusted comment: x\nRWSh\n"), file_text}) {
        EXPECT_FALSE(parse_configured_public_key(bad)) << bad;
    }
}

}  // namespace
}  // namespace quillet::core::updater
