#include "gio_desktop.h"

#include <gio/gio.h>

#include <optional>

#include "product_info.h"

namespace quillet::platform {
namespace {

constexpr int kFileManagerTimeoutMs = 2000;

std::optional<std::string> file_uri(const std::string& path) {
    GError* error = nullptr;
    gchar* absolute = g_canonicalize_filename(path.c_str(), nullptr);
    gchar* uri = g_filename_to_uri(absolute, nullptr, &error);
    g_free(absolute);
    if (!uri) {
        g_clear_error(&error);
        return std::nullopt;
    }
    std::string result = uri;
    g_free(uri);
    return result;
}

bool has_scheme(const std::string& text) {
    gchar* scheme = g_uri_parse_scheme(text.c_str());
    const bool found = scheme != nullptr;
    g_free(scheme);
    return found;
}

bool launch_uri(const std::string& uri) {
    GError* error = nullptr;
    const gboolean ok = g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error);
    g_clear_error(&error);
    return ok;
}

bool ask_file_manager(const std::string& uri) {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        g_clear_error(&error);
        return false;
    }
    const gchar* uris[] = {uri.c_str(), nullptr};
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, kFileManagerTimeoutMs,
        nullptr, &error);
    g_object_unref(bus);
    if (!reply) {
        g_clear_error(&error);
        return false;
    }
    g_variant_unref(reply);
    return true;
}

}  // namespace

bool GioDesktop::launch_default(const std::string& path_or_uri) {
    if (path_or_uri.empty()) return false;
    // The slash test comes first so that an absolute path is never read as a URI, whatever colons
    // it holds: /tmp/a:b.pdf still goes through file_uri.
    if (path_or_uri.front() != '/' && has_scheme(path_or_uri)) return launch_uri(path_or_uri);
    auto uri = file_uri(path_or_uri);
    return uri && launch_uri(*uri);
}

bool GioDesktop::show_in_folder(const std::string& path) {
    if (path.empty()) return false;
    auto uri = file_uri(path);
    if (!uri) return false;
    if (ask_file_manager(*uri)) return true;
    gchar* folder = g_path_get_dirname(path.c_str());
    const bool opened = launch_default(folder);
    g_free(folder);
    return opened;
}

// true means that xdg-mime was started, not that it succeeded. Without G_SPAWN_DO_NOT_REAP_CHILD,
// GLib reaps the process itself, so no zombie stays behind.
bool GioDesktop::make_default_pdf_app() {
    const std::string desktop_id = std::string(product::kIdentifier) + ".desktop";
    const gchar* argv[] = {"xdg-mime", "default", desktop_id.c_str(), "application/pdf", nullptr};
    GError* error = nullptr;
    const gboolean started = g_spawn_async(nullptr, const_cast<gchar**>(argv), nullptr,
                                           static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL |
                                                                    G_SPAWN_STDERR_TO_DEV_NULL),
                                           nullptr, nullptr, nullptr, &error);
    g_clear_error(&error);
    return started;
}

}  // namespace quillet::platform
