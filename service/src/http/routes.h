#pragma once
// Registration of each group of endpoints on the server.
#include <httplib.h>

#include "http/service_context.h"

namespace quillet::http {

void register_auth_routes(httplib::Server& server, ServiceContext& ctx);
void register_storage_routes(httplib::Server& server, ServiceContext& ctx);
void register_telemetry_routes(httplib::Server& server, ServiceContext& ctx);

}  // namespace quillet::http
