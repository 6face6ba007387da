// Quillet PDF: one window showing the embedded interface; one running copy per user.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "core/account_commands.h"
#include "core/asset_table.h"
#include "core/command_dispatcher.h"
#include "core/content_policy.h"
#include "core/history_commands.h"
#include "core/history_files.h"
#include "core/host_environment.h"
#include "core/json_text.h"
#include "core/path_text.h"
#include "core/print_commands.h"
#include "core/service_addresses.h"
#include "core/single_instance.h"
#include "core/update_commands.h"
#include "core/updater/updater.h"
#include "core/usage_ping.h"
#include "core/user_dirs.h"
#include "platform/linux/app_restart.h"
#include "platform/linux/app_scheme.h"
#include "platform/linux/app_window.h"
#include "platform/linux/automation.h"
#include "platform/linux/crash_recovery.h"
#include "platform/linux/event_channel.h"
#include "platform/linux/event_relay.h"
#include "platform/linux/file_dialogs.h"
#include "platform/linux/file_drop.h"
#include "platform/linux/file_handoff_service.h"
#include "platform/linux/gio_desktop.h"
#include "platform/linux/gtk_printer.h"
#include "platform/linux/history_reset.h"
#include "platform/linux/ipc_router.h"
#include "platform/linux/launch_watcher.h"
#include "platform/linux/network_watch.h"
#include "platform/linux/protocol/web_extension_location.h"
#include "platform/linux/secret_vault.h"
#include "platform/linux/shell_operations.h"
#include "platform/linux/web_view_setup.h"
#include "platform/linux/window_drag.h"
#include "product_info.h"

namespace {

using namespace quillet;

constexpr const char* kAutomationFlag = "--automation";
// With automation only: leave the web-process extension out, so that file bytes take the
// plain scheme path (to test and measure it).
constexpr const char* kPlainFilesFlag = "--no-fast-files";
// With automation only: a GtkPrintSettings key file the print dialog starts from, so that
// tests can print to a file of their choosing through the real dialog.
constexpr const char* kTestPrintSettingsVariable = "QUILLET_TEST_PRINT_SETTINGS";

bool has_flag(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], flag) == 0) return true;
    return false;
}

std::string working_folder() {
    std::error_code ec;
    const auto cwd = std::filesystem::current_path(ec);
    return ec ? std::string() : cwd.string();
}

// nullopt: the running copy took this launch and this process should end now. Otherwise
// this is the running copy (with its instance, when the lock could be taken at all).
std::optional<std::optional<core::SingleInstance>> claim_single_instance(int argc, char** argv) {
    auto runtime_dir = core::prepare_runtime_dir(core::UserDirInputs::from_process());
    if (!runtime_dir) return std::optional<core::SingleInstance>();
    auto instance = core::SingleInstance::acquire(runtime_dir.value(), product::kIdentifier);
    if (!instance) return std::optional<core::SingleInstance>();
    if (instance.value().role() == core::SingleInstance::Role::Primary) return std::move(instance.value());

    core::LaunchMessage message{{argv, argv + argc}, working_folder()};
    if (instance.value().forward(message)) return std::nullopt;
    // The lock's holder does not answer: better a window of our own than no window at all.
    return std::optional<core::SingleInstance>();
}

}  // namespace

int main(int argc, char** argv) {
    // 1. One copy per user, decided before any window exists.
    auto instance = claim_single_instance(argc, argv);
    if (!instance) return 0;

    g_set_prgname(product::kIdentifier);  // app id, and WM_CLASS's name part
    g_set_application_name(product::kName);
    if (!gtk_init_check(&argc, &argv)) {
        std::fputs("error while running Quillet PDF\n", stderr);
        return 1;
    }
    // GTK would capitalise the class part; the desktop entry's StartupWMClass is the id as is.
    gdk_set_program_class(product::kIdentifier);
    const bool automation = has_flag(argc, argv, kAutomationFlag);

    // The parts below refer to each other; they are filled in the order of start-up and
    // live until the main loop ends.
    core::AssetTable assets(core::embedded_assets());
    std::unique_ptr<platform::AppWindow> window;
    std::unique_ptr<platform::EventChannel> events;
    std::unique_ptr<platform::ShellOperations> shell;

    // 2. The single-instance handler: a later launch's PDF goes to the interface, and the
    // window comes forward. A relative name is judged from the folder that launch was made
    // in, which it sends along.
    std::unique_ptr<platform::LaunchWatcher> launches;
    if (*instance) {
        launches = std::make_unique<platform::LaunchWatcher>(**instance, [&](const core::LaunchMessage& message) {
            if (auto pdf = core::launched_pdf(message); pdf && events) {
                events->emit("open-file", core::json_string_text(core::path_to_text(*pdf)));
            }
            if (window) window->present();
        });
    }

    //    Then the file dialogs and the host command dispatcher.
    platform::FileDialogs dialogs;
    platform::GioDesktop desktop;
    auto environment = core::HostEnvironment::from_process(argc, argv);
    // Earlier versions of documents for undo live in private files of this run, removed when
    // it ends; what runs that could not remove theirs left goes first.
    const std::string history_root = core::history_root_from_process();
    core::HistoryFiles::remove_stale_runs(history_root);
    core::HistoryFiles history(history_root);
    core::CommandDispatcher dispatcher(environment, desktop, core::usage_ping_starter(environment.install_id_dir, {{}, environment.config_dir}));
    core::register_history_commands(dispatcher, history, dispatcher.handoffs());
    // Accounts: the session token in the desktop's secret store (memory when none answers),
    // the network state, and the browser sign-in loopback whose callback arrives on its own
    // thread and reaches the interface through the main loop.
    core::SessionTokenStore session_tokens(platform::make_secret_service_vault());
    platform::NetworkWatch network([&](bool available) {
        if (events) events->emit("network-changed", available ? "true" : "false");
    });
    core::register_account_commands(dispatcher, {session_tokens, [&network] { return network.available(); },
                                                 platform::main_loop_event_sink([&] { return events.get(); })});
    // Printing: the system's print dialog and job, fed page by page by the interface.
    std::optional<std::string> print_preset;
    if (const char* preset = std::getenv(kTestPrintSettingsVariable); automation && preset != nullptr) print_preset = preset;
    platform::GtkPrinter printer(print_preset);
    core::register_print_commands(dispatcher, printer, dispatcher.handoffs(),
                                  platform::main_loop_event_sink([&] { return events.get(); }));
    // Updates: the manifest at the configured address, releases signed with the product's
    // key, installed beside this copy when it is a portable one; downloads run on the
    // updater's own thread and their progress reaches the interface through the main loop.
    core::updater::Updater updater({product::kVersion,
                                    core::load_service_addresses(environment.config_dir).update_manifest_url,
                                    product::kUpdaterPublicKey,
                                    core::updater::kLinuxTarget,
                                    core::updater::InstallLayout::from_process(std::string("bin/") + product::kExecutable),
                                    {}});
    core::register_update_commands(dispatcher, {updater, platform::main_loop_event_sink([&] { return events.get(); }),
                                                platform::exec_restarter(), environment.argv});
    platform::IpcRouter router(dispatcher);

    // 3. The window `main` and the web view showing index.html.
    window = std::make_unique<platform::AppWindow>(assets, [&] {
        return shell && shell->ask_interface_to_close();
    });
    dialogs.set_parent(window->gtk());
    printer.set_parent(window->gtk());

    WebKitWebContext* context = platform::create_web_context();
    std::unique_ptr<platform::Automation> automation_support;
    if (automation) automation_support = std::make_unique<platform::Automation>(context);
    auto policy = [config_dir = environment.config_dir] {
        return core::content_security_policy({platform::bootstrap_script_csp_source()},
                                             core::load_service_addresses(config_dir).api_base_url);
    };
    platform::AppScheme scheme(assets, policy, router);
    scheme.register_on(context);
    // The extension only speeds file bytes up; without it they travel through the scheme.
    if (!(automation && has_flag(argc, argv, kPlainFilesFlag))) {
        if (auto folder = platform::web_extension_folder()) platform::load_web_extensions(context, *folder);
    }

    platform::WebViewHooks hooks{desktop, [&] {
        if (window) window->destroy();
    }};
    WebKitWebView* view = platform::create_app_web_view(context, automation, &hooks);
    window->set_content(GTK_WIDGET(view));  // the window owns the view from here
    scheme.set_app_view(view);
    if (automation_support) automation_support->set_view(view);

    events = std::make_unique<platform::EventChannel>(view);
    platform::CrashRecovery crash_recovery(view);
    platform::FileHandoffService file_handoffs(view, dispatcher.handoffs());
    platform::HistoryReset history_reset(view, history);
    platform::WindowDrag drag(GTK_WIDGET(view));
    platform::FileDrop drop(GTK_WIDGET(view), *events);
    shell = std::make_unique<platform::ShellOperations>(
        platform::ShellParts{*window, view, *events, drag, dialogs});
    router.attach_shell(shell.get());

    platform::load_start_page(view);
    window->present();

    // 4. Until the window is destroyed.
    gtk_main();

    // The view went with the window; nothing may reach it any more.
    router.attach_shell(nullptr);
    scheme.set_app_view(nullptr);
    g_object_unref(context);
    return 0;
}
