/*
 * Sets up the HTTP server with its limits, routes, job queue and a background thread that purges
 * expired tokens, and controls their lifetime. The owner constructs ServiceApp, calls bind, then
 * run, which blocks until stop is called from another thread or listening ends. Each request first
 * meets the pre-routing handler, which answers preflights and refuses oversized bodies, then its
 * route, and the error handler fills in an empty error answer. run and stop coordinate through
 * flags so that an early stop is not lost.
 */
#include "http/service_app.h"

#include <chrono>
#include <filesystem>

#include "core/log.h"
#include "http/api_helpers.h"
#include "http/routes.h"
#include "web/html.h"
#include "web/pages.h"

namespace quillet {
namespace {

using httplib::Request;
using httplib::Response;

// Calls that carry a file, held to the upload limit instead of the JSON one.
bool is_upload_path(const std::string& path) {
  return path == "/files" || path == "/api/storage/files" || path.rfind("/api/convert/", 0) == 0 ||
         path.rfind("/api/ai/", 0) == 0;
}

jobs::QueueSettings queue_settings(const Config& c) {
  jobs::QueueSettings s;
  s.data_dir = c.data_dir;
  s.workers = c.converter_workers;
  s.limits.seconds = c.converter_seconds;
  // Shifting by 20 turns megabytes into bytes: 512 becomes 536870912.
  s.limits.memory_bytes = static_cast<size_t>(c.converter_memory_mb) << 20;
  // Results are rarely larger than a few times the upload; the limit stops a runaway writer.
  s.limits.file_bytes = std::max<size_t>(c.max_upload_bytes * 8, size_t{256} << 20);
  s.ocr_languages = c.ocr_languages;
  std::error_code ec;
  // With no program configured, the running executable itself is used. The error_code form gives
  // an empty path instead of throwing.
  s.layout_program = !c.layout_program.empty() ? c.layout_program : std::filesystem::read_symlink("/proc/self/exe", ec).string();
  s.retention_seconds = c.result_retention_seconds;
  return s;
}

// Returns 0 for a missing or malformed length. Nineteen digits at most keep stoull within 64 bits.
size_t declared_length(const Request& req) {
  std::string value = req.get_header_value("Content-Length");
  if (value.empty() || value.size() > 19 || value.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<size_t>(std::stoull(value));
}

void send_not_found_or_error(const Request& req, Response& res) {
  const std::string message = res.status == 404   ? "Not found."
                              : res.status == 413 ? "The request is too large."
                              : res.status == 400 ? "The request could not be read."
                                                  : "Something went wrong. Please try again.";
  // API and download clients get the error through send_error; other paths get an HTML page.
  if (http::is_api_path(req.path) || req.path.rfind("/dl/", 0) == 0) return http::send_error(res, res.status, message);
  int status = res.status;
  web::send_page(res, status, web::render_page({status == 404 ? "Page not found" : "Something went wrong", std::nullopt, ""},
                                               web::notice("error", message)));
}

}  // namespace

ServiceApp::ServiceApp(ServiceContext& ctx) : ctx_(ctx), queue_(ctx.jobs, ctx.clock, queue_settings(ctx.config)) {
  if (ctx_.config.uses_tls())
    server_ = std::make_unique<httplib::SSLServer>(ctx_.config.tls_cert_file.c_str(), ctx_.config.tls_key_file.c_str());
  else
    server_ = std::make_unique<httplib::Server>();
  const int threads = ctx_.config.threads;
  // The server takes ownership of the pool and deletes it when listening ends.
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  // Uploads may be large; every other body is held to its own smaller limit before it is read.
  server_->set_payload_max_length(ctx_.config.max_upload_bytes + 64 * 1024);
  server_->set_read_timeout(std::chrono::seconds(30));
  server_->set_write_timeout(std::chrono::seconds(30));
  server_->set_keep_alive_max_count(1000);
  install_routes();
  // Must come before the server listens, while no upload of this run can have a temporary file.
  int removed = ctx_.blobs.sweep_temporary_files();
  if (removed > 0) log::info("Removed " + std::to_string(removed) + " unfinished upload(s) from an earlier run.");
  purger_ = std::thread([this] { purge_loop(); });
  queue_.start();
}

// The server is told to stop before the queue it feeds, and the purge thread is joined before the
// members it uses are destroyed.
ServiceApp::~ServiceApp() {
  stop();
  queue_.stop();
  {
    std::lock_guard lock(purge_mutex_);
    // Set under the mutex so that the purge thread can't miss the wake-up between testing the flag
    // and starting to wait.
    stopping_ = true;
  }
  purge_wake_.notify_all();
  if (purger_.joinable()) purger_.join();
}

void ServiceApp::install_routes() {
  server_->set_pre_routing_handler([this](const Request& req, Response& res) {
    if (http::is_api_path(req.path) || req.path.rfind("/dl/", 0) == 0) {
      // The API is called with bearer tokens, never cookies, so any origin may call it.
      res.set_header("Access-Control-Allow-Origin", "*");
      if (req.method == "OPTIONS") {
        res.set_header("Access-Control-Allow-Methods", "GET, POST");
        res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type, Idempotency-Key");
        res.set_header("Access-Control-Max-Age", "600");
        res.status = 204;
        return httplib::Server::HandlerResponse::Handled;
      }
    }
    if (req.method == "POST" && !is_upload_path(req.path)) {
      size_t limit = http::is_api_path(req.path) ? ctx_.config.max_json_bytes : ctx_.config.max_form_bytes;
      // A chunked body declares no length and would count as 0 in declared_length, so it is
      // refused outright.
      bool chunked = req.get_header_value("Transfer-Encoding").find("chunked") != std::string::npos;
      if (declared_length(req) > limit || chunked) {
        // Refused before the body is read; the connection is closed so the rest is never read either.
        res.set_header("Connection", "close");
        res.status = 413;
        send_not_found_or_error(req, res);
        return httplib::Server::HandlerResponse::Handled;
      }
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });

  http::register_auth_routes(*server_, ctx_);
  http::register_storage_routes(*server_, ctx_);
  http::register_telemetry_routes(*server_, ctx_);
  http::register_convert_routes(*server_, ctx_, queue_);
  http::register_ask_routes(*server_, ctx_, queue_);
  http::register_release_routes(*server_, ctx_);
  web::register_web_routes(*server_, ctx_);

  server_->set_error_handler([](const Request& req, Response& res) {
    // Also runs for errors that a handler has already answered, so a body that is present is left
    // alone.
    if (res.body.empty()) send_not_found_or_error(req, res);
  });
  server_->set_exception_handler([](const Request& req, Response& res, std::exception_ptr ep) {
    try {
      if (ep) std::rethrow_exception(ep);
    } catch (const std::exception& e) {
      log::warn(std::string("Request failed: ") + e.what());
    } catch (...) {
      log::warn("Request failed with an unknown error.");
    }
    res.status = 500;
    send_not_found_or_error(req, res);
  });
  // The path only: queries may carry codes, tokens and e-mails.
  server_->set_logger([](const Request& req, const Response& res) {
    log::info(req.method + " " + req.path + " " + std::to_string(res.status) + " " + req.remote_addr);
  });
}

// Returns the port in use, or -1 with `error` set. A configured port of 0 lets the system choose
// one. Must succeed before run, which listens on the socket bound here.
int ServiceApp::bind(std::string& error) {
  if (std::string why = check_listen_safety(ctx_.config); !why.empty()) {
    error = why;
    return -1;
  }
  if (!server_->is_valid()) {
    error = "Could not load the TLS certificate or key.";
    return -1;
  }
  int port = ctx_.config.listen_port == 0 ? server_->bind_to_any_port(ctx_.config.listen_host)
                                          : (server_->bind_to_port(ctx_.config.listen_host, ctx_.config.listen_port)
                                                 ? ctx_.config.listen_port
                                                 : -1);
  if (port <= 0) {
    error = "Could not listen on " + ctx_.config.listen_host + ":" + std::to_string(ctx_.config.listen_port) +
            "; is another program using it?";
    return -1;
  }
  return port;
}

void ServiceApp::run() {
  {
    std::lock_guard lock(run_mutex_);
    // A stop that came first wins: the server never starts listening.
    if (stop_requested_) return;
    run_started_ = true;
  }
  server_->listen_after_bind();
  // Releases a stop() that is waiting for an accept loop which failed to start or has already
  // ended.
  run_returned_ = true;
}

void ServiceApp::stop() {
  {
    std::lock_guard lock(run_mutex_);
    stop_requested_ = true;
    if (!run_started_) return;
  }
  // The server forgets a stop that comes before its accept loop has begun, so wait for the
  // loop (or for run() to have given up on its own).
  while (!server_->is_running() && !run_returned_) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  server_->stop();
}

void ServiceApp::purge_loop() {
  std::unique_lock lock(purge_mutex_);
  while (!stopping_) {
    // Caught inside the loop because an exception leaving the thread would end the whole process;
    // the next round tries again.
    try {
      ctx_.tokens.purge_expired(ctx_.clock.now_seconds());
    } catch (const std::exception& e) {
      log::warn(std::string("Could not remove expired sessions: ") + e.what());
    }
    // Releases the mutex while waiting. The predicate ignores spurious wake-ups and lets shutdown
    // cut the ten minutes short.
    purge_wake_.wait_for(lock, std::chrono::minutes(10), [this] { return stopping_; });
  }
}

}  // namespace quillet
