/*
 * Declares the functions that attach handlers to the server; ServiceApp::install_routes calls each
 * once before listening begins. The conversion and Ask groups also take the job queue, which they
 * share with each other.
 */
#pragma once
// Registration of each group of endpoints on the server.
#include <httplib.h>

#include "http/service_context.h"
#include "jobs/job_queue.h"

namespace quillet::http {

void register_auth_routes(httplib::Server& server, ServiceContext& ctx);
void register_storage_routes(httplib::Server& server, ServiceContext& ctx);
void register_telemetry_routes(httplib::Server& server, ServiceContext& ctx);
void register_convert_routes(httplib::Server& server, ServiceContext& ctx, jobs::JobQueue& queue);
void register_ask_routes(httplib::Server& server, ServiceContext& ctx, jobs::JobQueue& queue);
void register_release_routes(httplib::Server& server, ServiceContext& ctx);

}  // namespace quillet::http
