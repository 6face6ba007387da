// The Drive: uploads on the website, recent files and signed download links.
#include <filesystem>
#include <regex>

#include "support/service_fixture.h"

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

// Uploads PDFs through the website form or the API, lists them, and fetches them back through
// signed links. The fixture holds desktop tokens for Alice and Bob, so tests can check what one
// user can do with the other's files. An id from the recent list goes to link_for, which obtains
// the link, and path_of cuts it down to the part that api() requests. stored_blobs and temp_files
// count what is on disk, to show that refused uploads leave nothing and that equal contents are
// kept once.
class Storage : public ServiceTest {
protected:
  // 256 KiB, low enough that the oversize test can pass the limit with a 300 KiB body.
  void configure(Config& c) override { c.max_upload_bytes = 256 * 1024; }
  void SetUp() override {
    // The base fixture has to be set up before accounts can be created and signed in.
    ServiceTest::SetUp();
    create_account("alice@example.com", "alice password");
    create_account("bob@example.com", "bob password");
    alice_ = login_token("alice@example.com", "alice password");
    bob_ = login_token("bob@example.com", "bob password");
  }
  // Sends the upload form as a browser would. Leaving out the token drops the whole csrf part
  // rather than sending an empty one. The client must be signed in already, because the token is
  // read from /files.
  httplib::Result web_upload(WebClient& web, const std::string& name, const std::string& bytes, bool with_token = true) {
    httplib::MultipartFormDataItems items;
    if (with_token) items.push_back({"csrf", web.form_token("/files"), "", ""});
    items.push_back({"file", bytes, name, "application/pdf"});
    return web.post_multipart("/files", items);
  }
  json recent(const std::string& token) { return get_json("/api/storage/recent", token).second; }
  std::string link_for(const std::string& id, const std::string& token) {
    // A refusal without a url field gives an empty string here, which path_of cannot take.
    return get_json("/api/storage/files/" + id + "/download-url", token).second.value("url", "");
  }
  static std::string path_of(const std::string& url) { return url.substr(url.find("/dl/")); }
  size_t stored_blobs() {
    size_t n = 0;
    // Subdirectories are searched too, but only regular files are counted. The directory has to
    // exist, or the iterator throws.
    for (const auto& e : fs::recursive_directory_iterator(config_.data_dir + "/files"))
      if (e.is_regular_file()) ++n;
    return n;
  }
  size_t temp_files() {
    // A default-constructed iterator marks the end, so the distance is the number of entries
    // directly in the directory.
    return static_cast<size_t>(std::distance(fs::directory_iterator(config_.data_dir + "/tmp"), fs::directory_iterator()));
  }
  std::string alice_, bob_;
};

TEST_F(Storage, WebsiteUploadAppearsInRecentAndDownloadsThroughItsLink) {
  WebClient web(port_);
  web_login(web, "alice@example.com", "alice password");
  std::string pdf = tiny_pdf("first");
  // The angle brackets test both outputs: the page must show them escaped, while the JSON list
  // returns the name unchanged.
  auto result = web_upload(web, "Quarterly <Report>.pdf", pdf);
  ASSERT_TRUE(result);
  EXPECT_EQ(result->status, 201) << result->body;
  EXPECT_NE(result->body.find("Quarterly &lt;Report&gt;.pdf"), std::string::npos);
  ASSERT_EQ(web_upload(web, "second.pdf", tiny_pdf("second"))->status, 201);

  json files = recent(alice_)["files"];
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0]["name"], "second.pdf");  // newest first
  EXPECT_EQ(files[1]["name"], "Quarterly <Report>.pdf");
  EXPECT_EQ(files[1]["mimeType"], "application/pdf");
  EXPECT_EQ(files[1]["size"], pdf.size());
  // The list belongs to one user, so Bob sees none of Alice's uploads.
  EXPECT_TRUE(recent(bob_)["files"].empty());

  std::string url = link_for(files[1]["id"], alice_);
  // The link is absolute and carries the service's own address and port, so a client can use it as
  // it is.
  ASSERT_EQ(url.rfind("http://127.0.0.1:" + std::to_string(port_) + "/dl/", 0), 0u) << url;
  auto download = api().Get(path_of(url));  // no authorisation header: the link itself grants access
  ASSERT_TRUE(download);
  EXPECT_EQ(download->status, 200);
  EXPECT_EQ(download->body, pdf);
  EXPECT_EQ(download->get_header_value("Content-Type"), "application/pdf");
  // The star lets scripts on pages from any origin read the download.
  EXPECT_EQ(download->get_header_value("Access-Control-Allow-Origin"), "*");
}

TEST_F(Storage, AnotherUsersFileCannotBeReached) {
  // The lambda is called on the spot so that status and parsed body can be bound together from one
  // response.
  auto [status, file] = [&] {
    auto r = api().Post("/api/storage/files", {{"Authorization", "Bearer " + alice_}},
                        httplib::MultipartFormDataItems{{"file", tiny_pdf("private"), "private.pdf", "application/pdf"}});
    return std::make_pair(r->status, parse_body(r));
  }();
  ASSERT_EQ(status, 201) << file.dump();
  std::string id = file["id"];
  auto bobs = get_json("/api/storage/files/" + id + "/download-url", bob_);
  // A 404 and not a 403, so the answer does not tell Bob that the id exists.
  EXPECT_EQ(bobs.first, 404);
  EXPECT_EQ(bobs.second["message"], "File not found.");
  EXPECT_EQ(get_json("/api/storage/files/" + id + "/download-url", "").first, 401);

  // Alice's link with Bob's id put in, or a changed file id, no longer matches its signature.
  std::string url = path_of(link_for(id, alice_));
  std::string bob_id = std::to_string(ctx_->users.find_by_email("bob@example.com")->id);
  // The signature stays as Alice's link had it while the user id changes, so the two no longer
  // belong together. The request after it does the same with the file id, replacing everything
  // between /dl/ and the question mark.
  std::string swapped = std::regex_replace(url, std::regex("u=\\d+"), "u=" + bob_id);
  EXPECT_EQ(api().Get(swapped)->status, 403);
  EXPECT_EQ(api().Get(std::regex_replace(url, std::regex("/dl/[^?]+"), "/dl/AAAAAAAAAAAAAAAAAAAAAA"))->status, 403);
  // Cuts the link before its signature. It is first sent without one and then with a made-up one,
  // so both a missing and a wrong signature are covered.
  std::string unsigned_url = url.substr(0, url.find("&s="));
  EXPECT_EQ(api().Get(unsigned_url)->status, 403);
  EXPECT_EQ(api().Get(unsigned_url + "&s=" + std::string(43, 'A'))->status, 403);
}

TEST_F(Storage, LinksExpireAfterFiveMinutes) {
  auto r = api().Post("/api/storage/files", {{"Authorization", "Bearer " + alice_}},
                      httplib::MultipartFormDataItems{{"file", tiny_pdf(), "a.pdf", "application/pdf"}});
  std::string url = path_of(link_for(parse_body(r)["id"], alice_));
  // 299 seconds is just inside the 300 allowed; 2 more make 301, just outside.
  clock_.advance(299);
  EXPECT_EQ(api().Get(url)->status, 200);
  clock_.advance(2);
  auto late = api().Get(url);
  EXPECT_EQ(late->status, 403);
  EXPECT_EQ(parse_body(late)["message"], "This download link is invalid or has expired.");
}

TEST_F(Storage, UploadWithoutTheFormTokenStoresNothing) {
  WebClient web(port_);
  web_login(web, "alice@example.com", "alice password");
  // Alice is signed in and the file is a proper PDF, so the missing token is the only reason for
  // the 403.
  auto result = web_upload(web, "forged.pdf", tiny_pdf("forged"), false);
  EXPECT_EQ(result->status, 403);
  EXPECT_TRUE(recent(alice_)["files"].empty());
  EXPECT_EQ(stored_blobs(), 0u);
  // Whatever was written while the upload was being received must be gone once it is refused.
  EXPECT_EQ(temp_files(), 0u);
}

TEST_F(Storage, NonPdfAndOversizeUploadsAreRefusedAndLeaveNothing) {
  WebClient web(port_);
  web_login(web, "alice@example.com", "alice password");
  // Both the name and the declared type say PDF; the refusal shows that the contents decide.
  auto text = web_upload(web, "notes.pdf", "just text, not a PDF");
  EXPECT_EQ(text->status, 400);
  EXPECT_NE(text->body.find("Only PDF files can be uploaded."), std::string::npos);
  // It starts as a PDF does, so its size is what gets it refused: 300 KiB against a limit of 256
  // KiB.
  auto big = web_upload(web, "big.pdf", "%PDF-1.4\n" + std::string(300 * 1024, 'x'));
  ASSERT_TRUE(big);
  EXPECT_EQ(big->status, 413);
  EXPECT_TRUE(recent(alice_)["files"].empty());
  EXPECT_EQ(stored_blobs(), 0u);
  EXPECT_EQ(temp_files(), 0u);
}

TEST_F(Storage, SameBytesAreStoredOnceAndDeletingOneKeepsTheOther) {
  WebClient alice_web(port_), bob_web(port_);
  web_login(alice_web, "alice@example.com", "alice password");
  web_login(bob_web, "bob@example.com", "bob password");
  std::string pdf = tiny_pdf("shared");
  ASSERT_EQ(web_upload(alice_web, "a.pdf", pdf)->status, 201);
  ASSERT_EQ(web_upload(bob_web, "b.pdf", pdf)->status, 201);
  // Two users and two names, but equal bytes, so the list entries share one stored file.
  EXPECT_EQ(stored_blobs(), 1u);
  std::string alice_file = recent(alice_)["files"][0]["id"];
  std::string bob_file = recent(bob_)["files"][0]["id"];
  // Bob cannot delete Alice's file.
  auto refused = bob_web.post_form("/files/delete", {{"csrf", bob_web.form_token("/files")}, {"id", alice_file}});
  // Deleting is bound to the owner just as downloading is: Bob gets a 404 for Alice's id even with
  // a valid form token of his own.
  EXPECT_EQ(refused->status, 404);
  auto deleted = alice_web.post_form("/files/delete", {{"csrf", alice_web.form_token("/files")}, {"id", alice_file}});
  EXPECT_EQ(deleted->status, 200);
  // Bob's entry still needs the bytes, so deleting Alice's must leave the blob. It goes when the
  // last entry that uses it is deleted, as the final count shows.
  EXPECT_EQ(stored_blobs(), 1u);
  EXPECT_EQ(api().Get(path_of(link_for(bob_file, bob_)))->body, pdf);
  bob_web.post_form("/files/delete", {{"csrf", bob_web.form_token("/files")}, {"id", bob_file}});
  EXPECT_EQ(stored_blobs(), 0u);
}

TEST_F(Storage, FileNamesFromTheFormAreCleaned) {
  auto r = api().Post("/api/storage/files", {{"Authorization", "Bearer " + alice_}},
                      httplib::MultipartFormDataItems{{"file", tiny_pdf(), "../../etc/x'; DROP TABLE files;--.pdf",
                                                       "application/pdf"}});
  ASSERT_EQ(r->status, 201);
  // Everything up to the last slash is dropped, so the name cannot point to another directory. The
  // quote and semicolon stay, since they are ordinary characters in a name.
  EXPECT_EQ(parse_body(r)["name"], "x'; DROP TABLE files;--.pdf");
  EXPECT_EQ(recent(alice_)["files"].size(), 1u);
}

TEST_F(Storage, RecentNeedsASignedInUser) {
  auto [status, body] = get_json("/api/storage/recent", "");
  EXPECT_EQ(status, 401);
  EXPECT_EQ(body["message"], "Please sign in.");
  WebClient anonymous(port_);
  // A page visitor is redirected with 303, where the API answers 401 with a message.
  EXPECT_EQ(anonymous.get("/files")->status, 303);
}

}  // namespace
}  // namespace quillet::testing
