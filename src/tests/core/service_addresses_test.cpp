/*
 * Checks how service addresses are judged, read from settings and loaded from disk. An address is
 * first reduced to its origin or refused; settings may replace a built-in address only with an
 * allowed one, key by key. Loading takes those settings from client.json in a given folder and
 * falls back to the built-in addresses when there is no folder or file. The usage ping address is
 * then built from the loaded API address.
 */
#include "service_addresses.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace quillet::core {
namespace {

TEST(ServiceOriginOf, AcceptsHttpsAnywhereAndHttpOnThisMachineOnly) {
    const struct {
        const char* url;
        const char* origin;  // nullptr: refused
    } cases[] = {
        {"https://pdf.example.org", "https://pdf.example.org"},
        {"https://pdf.example.org/api", "https://pdf.example.org"},
        {"https://pdf.example.org:8443/dl/pdf/latest.json?x=1#y", "https://pdf.example.org:8443"},
        {"HTTPS://PDF.EXAMPLE.ORG/api", "https://pdf.example.org"},
        {"https://10.0.0.5/api", "https://10.0.0.5"},
        {"https://[2001:db8::1]:444/api", "https://[2001:db8::1]:444"},
        {"http://127.0.0.1:8787/api", "http://127.0.0.1:8787"},
        {"http://localhost:8787", "http://localhost:8787"},
        {"http://LocalHost/api", "http://localhost"},
        {"http://[::1]:8787/api", "http://[::1]:8787"},
        // Plain http elsewhere would carry tokens and passwords in the clear.
        {"http://pdf.example.org/api", nullptr},
        {"http://127.0.0.2/api", nullptr},
        {"http://localhost.example.org/api", nullptr},
        {"http://127.0.0.1.example.org/api", nullptr},
        {"http://localhost@evil.example/api", nullptr},
        {"https://user:pw@pdf.example.org/api", nullptr},
        {"ftp://pdf.example.org", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript://pdf.example.org", nullptr},
        {"pdf.example.org/api", nullptr},
        {"//pdf.example.org/api", nullptr},
        {"https:/pdf.example.org", nullptr},
        {"https://", nullptr},
        {"https:///api", nullptr},
        {"https://pdf.example.org:/api", nullptr},
        {"https://pdf.example.org:0", nullptr},
        {"https://pdf.example.org:65536", nullptr},
        {"https://pdf.example.org:80x", nullptr},
        {"https://pdf..example.org", nullptr},
        {"https://.example.org", nullptr},
        {"https://pdf_example.org", nullptr},
        {"https://[::1", nullptr},
        {"https://[::1]x", nullptr},
        {"https://[zz::1]", nullptr},
        {" https://pdf.example.org", nullptr},
        {"https://pdf.example.org/a b", nullptr},
        {"https://pdf.example.org\r\nX-Evil: 1", nullptr},
        {"https://pdf.example.org;script-src *", nullptr},
        {"https://pdf.example.org'/api", nullptr},
        {"https://pdf.example.org\"/api", nullptr},
        {"https://bücher.example/api", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        const auto origin = service_origin_of(c.url);
        if (c.origin) {
            EXPECT_EQ(origin, std::optional<std::string>(c.origin)) << c.url;
        } else {
            // The message shows the origin that was wrongly given; value_or keeps it printable
            // when there is none.
            EXPECT_EQ(origin, std::nullopt) << c.url << " gave " << origin.value_or("");
        }
    }
}

TEST(ServiceAddressesFromSettings, EachKeyOverridesOnlyWithAnAllowedAddress) {
    const ServiceAddresses defaults = built_in_service_addresses();
    // Pins the built-in values as well, since the cases below use them as their expected results.
    EXPECT_EQ(defaults.api_base_url, "http://127.0.0.1:8787/api");
    EXPECT_EQ(defaults.website_url, "http://127.0.0.1:8787");
    EXPECT_EQ(defaults.update_manifest_url, "http://127.0.0.1:8787/dl/pdf/latest.json");

    // A bad value costs only its own key, so the other addresses still count. Text that does not
    // parse, or is not an object, gives up everything: the broken case lacks just its closing
    // brace, and its allowed address is still not used.
    const struct {
        const char* name;
        const char* settings;
        ServiceAddresses expected;
    } cases[] = {
        {"no keys", R"({"railOpen":false})", defaults},
        {"all three",
         R"({"apiBaseUrl":"https://pdf.example.org/api","websiteUrl":"https://pdf.example.org","updateManifestUrl":"https://pdf.example.org/dl/pdf/latest.json"})",
         {"https://pdf.example.org/api", "https://pdf.example.org", "https://pdf.example.org/dl/pdf/latest.json"}},
        {"one bad key keeps its default, the others count",
         R"({"apiBaseUrl":"http://pdf.example.org/api","websiteUrl":"https://pdf.example.org"})",
         {defaults.api_base_url, "https://pdf.example.org", defaults.update_manifest_url}},
        {"wrong types", R"({"apiBaseUrl":["https://a.example"],"websiteUrl":7,"updateManifestUrl":null})", defaults},
        {"broken JSON", R"({"apiBaseUrl":"https://a.example/api")", defaults},
        {"not an object", R"(["https://a.example/api"])", defaults},
        {"empty text", "", defaults},
    };
    for (const auto& c : cases) {
        const ServiceAddresses got = service_addresses_from_settings(c.settings);
        // Compares field by field so that a failure names the address that differs.
        EXPECT_EQ(got.api_base_url, c.expected.api_base_url) << c.name;
        EXPECT_EQ(got.website_url, c.expected.website_url) << c.name;
        EXPECT_EQ(got.update_manifest_url, c.expected.update_manifest_url) << c.name;
    }
}

TEST(LoadServiceAddresses, ReadsClientJsonAndFallsBackWhenItIsMissing) {
    // Inside quillet::core, testing finds quillet::testing first, so this is the project's TempDir
    // class and not googletest's function of the same name.
    testing::TempDir temp;
    const std::string folder = temp / "com.quillet.pdf";
    // The folder does not exist yet at this point, and nullopt stands for having no settings
    // folder at all; neither is an error.
    EXPECT_EQ(load_service_addresses(folder).api_base_url, built_in_service_addresses().api_base_url);
    EXPECT_EQ(load_service_addresses(std::nullopt).api_base_url, built_in_service_addresses().api_base_url);

    std::filesystem::create_directories(folder);
    testing::write_text(folder + "/client.json", R"({"apiBaseUrl":"http://localhost:9001/api"})");
    // The same folder gave the default before the file was written, so an earlier miss must not be
    // remembered.
    EXPECT_EQ(load_service_addresses(folder).api_base_url, "http://localhost:9001/api");
    // The ping path is appended to the whole API address, keeping its /api part, and not to the
    // bare origin.
    EXPECT_EQ(usage_ping_url_for(load_service_addresses(folder)), "http://localhost:9001/api/public/telemetry/ping");
}

}  // namespace
}  // namespace quillet::core
