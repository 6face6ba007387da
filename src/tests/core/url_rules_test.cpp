/*
 * Checks two small URL helpers against fixed examples: one decides by prefix whether an address
 * may be opened, the other cuts an address down to its origin or gives nothing.
 */
#include "url_rules.h"

#include <gtest/gtest.h>

namespace quillet::core {
namespace {

TEST(OpenableWebUrl, OnlyLowerCaseHttpAndHttpsPrefixes) {
    const struct {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://quilletpdf.com/terms", true},
        {"http://example.com", true},
        {"http://", true},
        {"https://", true},
        {"HTTPS://quilletpdf.com", false},
        {"Http://example.com", false},
        {"mailto:help@quilletpdf.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {" https://quilletpdf.com", false},
        {"https:/quilletpdf.com", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_openable_web_url(c.url), c.openable) << c.url;
    }
}

TEST(OriginOf, KeepsSchemeHostAndPort) {
    EXPECT_EQ(origin_of("https://api.quilletpdf.com"), "https://api.quilletpdf.com");
    EXPECT_EQ(origin_of("https://api.quilletpdf.com/v1/x?y#z"), "https://api.quilletpdf.com");
    EXPECT_EQ(origin_of("http://127.0.0.1:8080/api"), "http://127.0.0.1:8080");
    // The user name and password are dropped. Below, text without a scheme or without a host has
    // no origin.
    EXPECT_EQ(origin_of("https://user:pw@host.example/p"), "https://host.example");
    EXPECT_EQ(origin_of("not a url"), std::nullopt);
    EXPECT_EQ(origin_of("https:///path"), std::nullopt);
    EXPECT_EQ(origin_of("://host"), std::nullopt);
}

}  // namespace
}  // namespace quillet::core
