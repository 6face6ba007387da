/*
 * Pins the exact text of the content security policy and the MIME type chosen for a served path.
 * The policy builder is called bare for the default string, with a list of hashes to extend
 * script-src, and with a service address that decides connect-src. Partial checks search for a
 * slice that runs into the next directive, so a source in the wrong place or an extra one fails
 * the test. The MIME check is an independent table from path to type.
 */
#include "content_policy.h"

#include <gtest/gtest.h>

namespace quillet::core {
namespace {

// Compared as literal text, so the order of directives, the order of sources and the spacing all
// count.
constexpr const char* kPolicy =
    "default-src 'self'; "
    "script-src 'self' 'wasm-unsafe-eval'; "
    "style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data: blob:; "
    "worker-src 'self' blob:; "
    "font-src 'self' data:; "
    "connect-src 'self' ipc: quillet://app http://127.0.0.1:8787 https://*.quilletstorage.com; "
    "object-src 'none'; "
    "base-uri 'self'; "
    "frame-ancestors 'none'";

TEST(ContentSecurityPolicy, IsExactlyTheProductPolicy) {
    EXPECT_EQ(content_security_policy(), kPolicy);
}

TEST(ContentSecurityPolicy, AddsTheShellsScriptHashesToScriptSrcOnly) {
    const std::string policy = content_security_policy({"'sha256-AbC+/9=='", "'sha384-xyz_-'"});
    // The slice runs to "; style-src", so the hashes must come last in script-src and in the order
    // given. The samples also show that both + / = and - _ are accepted in a digest.
    EXPECT_NE(policy.find("script-src 'self' 'wasm-unsafe-eval' 'sha256-AbC+/9==' 'sha384-xyz_-'; style-src"),
              std::string::npos)
        << policy;
}

TEST(ContentSecurityPolicy, DropsAnythingThatIsNotAHashSource) {
    // Each entry breaks the hash form in one way: text after the closing quote, a keyword, a URL,
    // an empty digest, missing quotes or an unknown algorithm.
    const std::vector<std::string> bad = {
        "'sha256-abc'; connect-src *",
        "'unsafe-inline'",
        "https://evil.example",
        "'sha256-'",
        "sha256-abc",
        "'md5-abc'",
    };
    // A bad entry is dropped whole, not trimmed: the first one does not even leave its
    // 'sha256-abc' part behind.
    EXPECT_EQ(content_security_policy(bad), kPolicy);
}

// The interface may talk to the service the user chose, and to nothing that an address in
// the settings file could smuggle in.
TEST(ContentSecurityPolicy, ConnectsToTheEffectiveServiceOriginOnly) {
    // Only the origin is kept: the path goes, scheme and host become lower case, and port and IPv6
    // brackets stay. Plain http passes for [::1] but not for pdf.example.org. A refused or empty
    // address adds no service origin at all, instead of falling back to the default one.
    const struct {
        const char* api_base_url;
        const char* connect_src;
    } cases[] = {
        {"https://pdf.example.org/api", "'self' ipc: quillet://app https://pdf.example.org https://*.quilletstorage.com"},
        {"HTTPS://PDF.Example.org:8443/api", "'self' ipc: quillet://app https://pdf.example.org:8443 https://*.quilletstorage.com"},
        {"http://[::1]:8787/api", "'self' ipc: quillet://app http://[::1]:8787 https://*.quilletstorage.com"},
        {"https://a.example; script-src *", "'self' ipc: quillet://app https://*.quilletstorage.com"},
        {"http://pdf.example.org/api", "'self' ipc: quillet://app https://*.quilletstorage.com"},
        {"", "'self' ipc: quillet://app https://*.quilletstorage.com"},
    };
    for (const auto& c : cases) {
        const std::string policy = content_security_policy({}, c.api_base_url);
        EXPECT_NE(policy.find(std::string("; connect-src ") + c.connect_src + "; object-src"), std::string::npos)
            << c.api_base_url << " gave " << policy;
    }
}

TEST(MimeTypeForPath, ServedFileTypes) {
    // The text after the last dot of the last segment decides, ignoring case: index.js.map goes by
    // map, and /folder.js/file has no extension, so it gets the general binary type.
    const struct {
        const char* path;
        const char* type;
    } cases[] = {
        {"/index.html", "text/html; charset=utf-8"},
        {"/assets/index-ab12.js", "text/javascript"},
        {"/assets/pdf.worker-9f.mjs", "text/javascript"},
        {"/assets/index-cd34.css", "text/css"},
        {"/wasm/openjpeg.wasm", "application/wasm"},
        {"/wasm/QCMS_BG.WASM", "application/wasm"},
        {"/icon-128.png", "image/png"},
        {"/logo.svg", "image/svg+xml"},
        {"/manifest.json", "application/json"},
        {"/favicon.ico", "image/x-icon"},
        {"/fonts/a.woff2", "font/woff2"},
        {"/LICENSES.txt", "text/plain; charset=utf-8"},
        {"/assets/index.js.map", "application/json"},
        {"/cmaps/UniJIS-UTF16-H.bcmap", "application/octet-stream"},
        {"/iccs/CGATS001Compat-v2-micro.icc", "application/vnd.iccprofile"},
        {"/assets/no-extension", "application/octet-stream"},
        {"/folder.js/file", "application/octet-stream"},
        {"/unknown.xyz", "application/octet-stream"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(mime_type_for_path(c.path), c.type) << c.path;
    }
}

}  // namespace
}  // namespace quillet::core
