// quillet-service: serves the Quillet API and website, or runs an administrator's command
// against the same data folder.
#include <pthread.h>
#include <signal.h>
#include <sodium.h>

#include <atomic>
#include <curl/curl.h>
#include <iostream>
#include <thread>
#include <vector>

#include "cli/admin_cli.h"
#include "config/config.h"
#include "core/clock.h"
#include "core/log.h"
#include "http/service_app.h"
#include "http/service_context.h"
#include "layout/layout_command.h"

namespace {

const char* kUsage =
    "Usage: quillet-service [--config FILE] [serve]\n"
    "       quillet-service [--config FILE] user add EMAIL [--name NAME]   (password on standard input)\n"
    "       quillet-service [--config FILE] user list\n"
    "       quillet-service [--config FILE] user disable EMAIL | user enable EMAIL\n"
    "       quillet-service [--config FILE] user reset-password EMAIL      (password on standard input)\n"
    "       quillet-service layout IN.pdf OUT.json   (the edit layout of one PDF; the service runs it itself)\n"
    "Settings come from the file and from QUILLET_* environment variables (see service/README.md).\n";

sigset_t stop_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  return set;
}

// SIGINT and SIGTERM are taken by one thread with sigwait rather than by a handler, so
// stopping the server runs as ordinary code; every other thread has them blocked.
class StopSignalWaiter {
public:
  explicit StopSignalWaiter(quillet::ServiceApp& app)
      : thread_([this, &app] {
          sigset_t set = stop_signals();
          int signal = 0;
          sigwait(&set, &signal);
          if (!done_) app.stop();
        }) {}
  ~StopSignalWaiter() {
    done_ = true;
    pthread_kill(thread_.native_handle(), SIGTERM);  // wakes the wait if no signal came
    thread_.join();
  }

private:
  std::atomic<bool> done_{false};
  std::thread thread_;
};

int serve(quillet::ServiceContext& ctx) {
  // Blocked before the server's threads start, so only the waiter ever receives them.
  sigset_t blocked = stop_signals();
  pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
  quillet::ServiceApp app(ctx);
  std::string error;
  int port = app.bind(error);
  if (port < 0) {
    std::cerr << error << "\n";
    return 1;
  }
  // With listenPort 0 the system chose the port: links and the forms' origin check need it.
  quillet::use_bound_port(ctx.config, port);
  StopSignalWaiter stop_on_signal(app);
  std::string scheme = ctx.config.uses_tls() ? "https" : "http";
  std::cout << "Quillet service listening on " << scheme << "://" << ctx.config.listen_host << ":" << port
            << " (public address " << ctx.config.public_base_url << ", data in " << ctx.config.data_dir << ")"
            << std::endl;
  app.run();
  quillet::log::info("Stopped.");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (sodium_init() < 0) {
    std::cerr << "Could not start the cryptography library.\n";
    return 1;
  }
  curl_global_init(CURL_GLOBAL_DEFAULT);
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string config_path;
  auto env = quillet::environment_variables();
  if (auto it = env.find("QUILLET_CONFIG"); it != env.end()) config_path = it->second;
  if (args.size() >= 2 && args[0] == "--config") {
    config_path = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  // Started by the service itself for one document; needs no configuration.
  if (quillet::layout::is_layout_command(args)) return quillet::layout::run_layout_command(args);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  bool admin = quillet::cli::is_admin_command(args);
  if (!admin && !(args.empty() || (args.size() == 1 && args[0] == "serve"))) {
    std::cerr << kUsage;
    return 2;
  }
  auto loaded = quillet::load_config(config_path, env);
  if (!loaded.config) {
    std::cerr << loaded.error << "\n";
    return 1;
  }
  quillet::SystemClock clock;
  auto opened = quillet::open_service_context(*loaded.config, clock);
  if (!opened.context) {
    std::cerr << opened.error << "\n";
    return 1;
  }
  if (admin) return quillet::cli::run_admin_command(*opened.context, args, std::cin, std::cout, std::cerr);
  return serve(*opened.context);
}
