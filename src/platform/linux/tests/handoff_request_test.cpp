/*
 * Checks how a request says that file bytes should travel by descriptor, and how a purpose word
 * and a token become a claim. Both parsers match exactly and refuse anything else, rather than
 * falling back to a default.
 */
#include "protocol/handoff_request.h"

#include <gtest/gtest.h>

namespace quillet::platform {
namespace {

TEST(BytesViaFromHeader, OnlyTheExactWordAsksForADescriptor) {
    struct Case {
        std::optional<std::string_view> header;
        std::optional<core::BytesVia> via;  // nullopt: refused
    };
    // Only a missing header means Message. A header that is present but empty, in other case or
    // with a trailing space is refused, so a misspelt request is not quietly served the other way.
    const Case cases[] = {
        {std::nullopt, core::BytesVia::Message},
        {"descriptor", core::BytesVia::Descriptor},
        {"Descriptor", std::nullopt},
        {"", std::nullopt},
        {"descriptor ", std::nullopt},
        {"path", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto via = bytes_via_from_header(c.header);
        EXPECT_EQ(via.ok(), c.via.has_value()) << (c.header ? *c.header : "(none)");
        if (via.ok() && c.via) {
            EXPECT_EQ(via.value(), *c.via);
        }
    }
}

TEST(HandoffClaim, NamesAPurposeAndCarriesTheToken) {
    struct Case {
        const char* purpose;
        const char* token;
        std::optional<core::HandoffPurpose> expected;
    };
    // An empty token spoils the claim even when the purpose is valid.
    const Case cases[] = {
        {"read", "abc", core::HandoffPurpose::Read},
        {"write", "abc", core::HandoffPurpose::Write},
        {"read", "", std::nullopt},
        {"READ", "abc", std::nullopt},
        {"open", "abc", std::nullopt},
        {"", "abc", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto claim = handoff_claim(c.purpose, c.token);
        // ASSERT stops the test on a mismatch, so *c.expected below is read only when it holds a
        // value.
        ASSERT_EQ(claim.has_value(), c.expected.has_value()) << c.purpose << " " << c.token;
        if (claim) {
            EXPECT_EQ(claim->purpose, *c.expected);
            EXPECT_EQ(claim->token, c.token);
        }
    }
}

}  // namespace
}  // namespace quillet::platform
