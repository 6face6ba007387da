// The pure rules under the endpoints, checked against published vectors and edge cases.
#include <gtest/gtest.h>
#include <sodium.h>

#include "auth/pkce.h"
#include "auth/totp.h"
#include "core/text.h"
#include "crypto/encoding.h"
#include "crypto/secret_keys.h"
#include "web/html.h"
#include "web/qr_svg.h"

namespace quillet {
namespace {

// Dividing the time by 30 gives the step. 1111111109 and 1111111111 are two seconds apart but lie
// in steps 37037036 and 37037037, so they need different codes. The leading zeros in three of the
// codes must be kept, which is why codes are compared as text.
TEST(Totp, MatchesTheRfc6238Sha1Vectors) {
  const std::string secret = "12345678901234567890";
  struct Case { int64_t time; const char* code; } cases[] = {
      {59, "287082"}, {1111111109, "081804"}, {1111111111, "050471"}, {1234567890, "005924"}, {2000000000, "279037"}};
  for (const auto& c : cases) EXPECT_EQ(totp::code_at_step(secret, c.time / 30), c.code) << c.time;
}

TEST(Totp, AcceptsOneStepOfDriftEitherWayAndNoMore) {
  const std::string secret = "12345678901234567890";
  const int64_t now = 1111111111, step = now / 30;
  // The result is the step that matched, not just a yes, so a caller can tell which of the three
  // accepted steps a code belongs to.
  for (int64_t drift : {-1, 0, 1}) EXPECT_EQ(totp::matching_step(secret, totp::code_at_step(secret, step + drift), now), step + drift);
  for (int64_t drift : {-2, 2}) EXPECT_FALSE(totp::matching_step(secret, totp::code_at_step(secret, step + drift), now));
  // The last entry is the correct code for this moment with a space in front, so it shows that
  // input is not trimmed before it is compared.
  for (const char* bad : {"", "12345", "1234567", "12a456", " 050471"}) EXPECT_FALSE(totp::matching_step(secret, bad, now)) << bad;
}

TEST(Totp, UriCarriesTheBase32SecretAndSettings) {
  std::string uri = totp::otpauth_uri("12345678901234567890", "a+b@example.com", "Quillet");
  // The "+" and "@" of the account name must be escaped. The secret's 20 bytes are 160 bits, which
  // make exactly 32 base32 characters and need no padding.
  EXPECT_EQ(uri, "otpauth://totp/Quillet:a%2Bb%40example.com?secret=GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ&issuer=Quillet"
                 "&algorithm=SHA1&digits=6&period=30");
}

TEST(Pkce, VerifierMustHashToTheChallenge) {
  // Challenge computed independently (Python hashlib) for this verifier.
  const std::string verifier = "dBjftJeZ4CVP-mJ92K1Jw5uw4tqH-QJDyB0ZADSPzAU";
  const std::string challenge = "nlI4tDrS07NHcSvlJ_P_hZlxs66s2eCJi0CH6iVwnR0";
  EXPECT_TRUE(pkce::verifier_matches(verifier, challenge));
  // One more character still gives a plausible verifier, so this fails on the hash, while "short"
  // is far below the 43 characters that PKCE requires.
  EXPECT_FALSE(pkce::verifier_matches(verifier + "x", challenge));
  EXPECT_FALSE(pkce::verifier_matches(challenge, challenge));  // "plain" is not accepted
  EXPECT_FALSE(pkce::verifier_matches("short", challenge));
}

TEST(Pkce, ChallengeIs43UrlSafeCharacters) {
  EXPECT_TRUE(pkce::is_valid_challenge(std::string(43, 'a')));
  EXPECT_TRUE(pkce::is_valid_challenge("nlI4tDrS07NHcSvlJ_P_hZlxs66s2eCJi0CH6iVwnR0"));
  // The last three have the right length and fail only for their final character: padding, and the
  // two symbols that base64url replaces with "-" and "_".
  for (const std::string& bad : {std::string(42, 'a'), std::string(44, 'a'), std::string(42, 'a') + "=",
                                std::string(42, 'a') + "+", std::string(42, 'a') + "/"})
    EXPECT_FALSE(pkce::is_valid_challenge(bad)) << bad;
}

TEST(Text, PlausibleEmails) {
  for (const char* ok : {"a@b.co", "first.last+tag@sub.example.org"}) EXPECT_TRUE(text::is_plausible_email(ok)) << ok;
  // Between them these break one rule each: empty text, no dot in the domain, an empty part before
  // or after "@" or the dot, a space, a second "@", and a trailing line break.
  for (const char* bad : {"", "a@b", "@b.co", "a@.co", "a@b.", "a b@c.de", "a@b@c.de", "a@b.c\n", "a'--@x"})
    EXPECT_FALSE(text::is_plausible_email(bad)) << bad;
}

TEST(Text, CleanFileNamesDropFoldersAndControlCharacters) {
  // Both slash styles count as folder separators, whatever platform the service runs on. Only the
  // part after the last one is kept.
  EXPECT_EQ(text::clean_file_name("../../etc/passwd"), "passwd");
  EXPECT_EQ(text::clean_file_name("C:\\Users\\me\\Report.pdf"), "Report.pdf");
  // The double quote goes as well as the line break, so the name can stand inside a quoted header
  // value.
  EXPECT_EQ(text::clean_file_name("a\r\nb\".pdf"), "ab.pdf");
  // A name with nothing usable left gets a default, so callers never receive an empty name or a
  // folder reference.
  EXPECT_EQ(text::clean_file_name(".."), "document.pdf");
  EXPECT_EQ(text::clean_file_name(""), "document.pdf");
  // The limit counts bytes. In the next case 199 letters and a two-byte character make 201, so the
  // cut at 200 falls inside that character.
  EXPECT_EQ(text::clean_file_name(std::string(300, 'x')).size(), 200u);
  // A cut inside a two-byte character drops the half character.
  EXPECT_TRUE(text::is_valid_utf8(text::clean_file_name(std::string(199, 'x') + "\xc3\xa9")));
}

TEST(Text, Utf8Validation) {
  EXPECT_TRUE(text::is_valid_utf8("plain, caf\xc3\xa9, \xe2\x80\x9cquoted\xe2\x80\x9d"));
  // In order: two sequences cut short, a byte that never occurs in UTF-8, an overlong form of "/",
  // and a continuation byte with nothing before it.
  for (const char* bad : {"\xc3", "\xe2\x80", "\xff", "\xc0\xaf", "a\x80"}) EXPECT_FALSE(text::is_valid_utf8(bad));
}

TEST(Html, EscapesEverySpecialCharacter) {
  EXPECT_EQ(web::escape("<a href=\"x\" onclick='y'>&</a>"),
            "&lt;a href=&quot;x&quot; onclick=&#39;y&#39;&gt;&amp;&lt;/a&gt;");
}

TEST(QrCode, DrawsAnSvgWithModules) {
  std::string svg = web::qr_svg("otpauth://totp/Quillet:a%40b.co?secret=ABC", 200);
  EXPECT_EQ(svg.rfind("<svg", 0), 0u);
  // This path fragment draws a square one unit wide, so finding it shows that modules were drawn
  // and not just an empty frame.
  EXPECT_NE(svg.find("h1v1h-1z"), std::string::npos);
}

TEST(Sealing, RoundTripsAndRefusesTampering) {
  // libsodium must be initialised before use. It returns 1 if that was already done, so only a
  // negative value is a failure.
  ASSERT_GE(sodium_init(), 0);
  std::string key(32, 'k');
  std::string sealed = crypto::seal(key, "secret bytes");
  EXPECT_EQ(sealed.find("secret bytes"), std::string::npos);
  EXPECT_EQ(crypto::open_sealed(key, sealed), "secret bytes");
  // Flipping a single bit must make opening fail altogether rather than return altered text. The
  // next check does the same with a wrong key.
  sealed.back() ^= 1;
  EXPECT_FALSE(crypto::open_sealed(key, sealed));
  EXPECT_FALSE(crypto::open_sealed(std::string(32, 'x'), crypto::seal(key, "a")));
}

TEST(Encoding, Base64UrlRoundTripAndRejectsOtherAlphabets) {
  std::string bytes = "\xfb\xff\x00\x10 bytes";
  std::string text = encoding::base64url(bytes);
  // Standard base64 would begin this text with "+/", because the first two groups of six bits are
  // 62 and 63, so the input really does exercise the replaced symbols.
  EXPECT_EQ(text.find_first_of("+/="), std::string::npos);
  EXPECT_EQ(encoding::from_base64url(text), bytes);
  EXPECT_FALSE(encoding::from_base64url("ab+c"));
}

}  // namespace
}  // namespace quillet
