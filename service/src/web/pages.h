/*
 * Gathers the website's page registration behind one call: register_web_routes hands the same
 * server and context to each register function in turn, and each adds its own routes. The sign-in
 * and reset handlers keep a reference to ctx rather than a copy, so the context must outlive the
 * server.
 */
#pragma once
// The website: each file registers the pages of one concern.
#include <httplib.h>

#include "http/service_context.h"
#include "web/html.h"

namespace quillet::web {

void register_sign_in_pages(httplib::Server& server, ServiceContext& ctx);
void register_account_pages(httplib::Server& server, ServiceContext& ctx);
void register_reset_pages(httplib::Server& server, ServiceContext& ctx);
void register_desktop_auth_page(httplib::Server& server, ServiceContext& ctx);
void register_files_page(httplib::Server& server, ServiceContext& ctx);
void register_info_pages(httplib::Server& server, ServiceContext& ctx);
void register_download_page(httplib::Server& server, ServiceContext& ctx);

inline void register_web_routes(httplib::Server& server, ServiceContext& ctx) {
  register_sign_in_pages(server, ctx);
  register_account_pages(server, ctx);
  register_reset_pages(server, ctx);
  register_desktop_auth_page(server, ctx);
  register_files_page(server, ctx);
  register_info_pages(server, ctx);
  register_download_page(server, ctx);
}

const char* site_style_sheet();

}  // namespace quillet::web
