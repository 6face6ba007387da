#pragma once
// The HTTP server: every route, the request limits, error bodies and request logging.
#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "http/service_context.h"
#include "jobs/job_queue.h"

namespace quillet {

class ServiceApp {
public:
  explicit ServiceApp(ServiceContext& ctx);
  ~ServiceApp();
  ServiceApp(const ServiceApp&) = delete;
  ServiceApp& operator=(const ServiceApp&) = delete;

  // Binds the configured address (port 0: any free port). Returns the port, or -1 with `error` set.
  int bind(std::string& error);
  void run();  // serves until stop()
  // Safe from any thread at any time, also before run() has started listening: a stop asked
  // for early makes run() return at once instead of being forgotten.
  void stop();
  bool running() const { return server_->is_running(); }

private:
  void install_routes();
  void purge_loop();

  ServiceContext& ctx_;
  jobs::JobQueue queue_;
  std::unique_ptr<httplib::Server> server_;
  std::thread purger_;
  std::mutex purge_mutex_;
  std::condition_variable purge_wake_;
  bool stopping_ = false;
  std::mutex run_mutex_;
  bool stop_requested_ = false;
  bool run_started_ = false;
  std::atomic<bool> run_returned_{false};
};

}  // namespace quillet
