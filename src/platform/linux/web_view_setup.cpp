/*
 * Builds the WebKit context and the web view, and ties the view's signals to the host's rules. The
 * context carries storage folders, memory limits and the sandbox; the view adds the start-up
 * script, the settings and the handlers. Each navigation passes through decide_navigation, which
 * lets it load, sends it to the desktop's browser or drops it, while new windows and downloads are
 * turned down by their own handlers. The context has to exist before the view, and the hooks given
 * to the view are shared with its handlers by pointer.
 */
#include "web_view_setup.h"

#include "product_info.h"
#include "protocol/gpu_compositing.h"
#include "protocol/host_script.h"
#include "protocol/origin_rules.h"

namespace quillet::platform {
namespace {

// g_build_filename returns memory the caller owns, so the text is copied into the string before it
// is freed.
std::string user_folder(const char* base) {
    gchar* path = g_build_filename(base, product::kIdentifier, nullptr);
    std::string result = path;
    g_free(path);
    return result;
}

// The caller owns the returned manager. The script runs only in the top frame and only on pages of
// the app's origin, before the page's own scripts.
WebKitUserContentManager* content_with_bootstrap() {
    WebKitUserContentManager* content = webkit_user_content_manager_new();
    // Kept in a named string because the list below stores only its pointer. The list ends with a
    // null, as WebKit expects.
    const std::string allowed = std::string(product::kAppOrigin) + "/*";
    const gchar* allow_list[] = {allowed.c_str(), nullptr};
    WebKitUserScript* script =
        webkit_user_script_new(host_bootstrap_script().c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow_list, nullptr);
    webkit_user_content_manager_add_script(content, script);
    // The manager holds its own reference to the script, so this one can go.
    webkit_user_script_unref(script);
    return content;
}

WebKitSettings* app_settings() {
    WebKitSettings* settings = webkit_settings_new();
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
    webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
    webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
    // An unset variable is passed on as nullopt, which keeps it distinct from one that is set but
    // empty.
    const char* override_value = g_getenv("QUILLET_GPU_COMPOSITING");
    const auto compositing = choose_compositing(
        has_gpu_render_node("/dev/dri"), override_value ? std::optional<std::string_view>(override_value) : std::nullopt);
    // Only the CPU choice changes the policy; with any other result WebKit's default stays in
    // force.
    if (compositing == Compositing::Cpu) {
        webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    }
    return settings;
}

// Returning TRUE tells WebKit that the decision has been made here; FALSE leaves it to WebKit's
// default handling.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer data) {
    auto* hooks = static_cast<WebViewHooks*>(data);
    // Responses are handled first because their decision object is of another class, and the
    // navigation cast below would not fit it.
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
        // Anything the view cannot show would become a download: there are none.
        if (!webkit_response_policy_decision_is_mime_type_supported(WEBKIT_RESPONSE_POLICY_DECISION(decision))) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        return FALSE;
    }
    auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    const char* uri = webkit_uri_request_get_uri(request);

    NavigationRequest asked;
    // A null URI becomes an empty string, since a std::string cannot be assigned from a null
    // pointer.
    asked.uri = uri ? uri : "";
    asked.new_window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
    asked.user_gesture = webkit_navigation_action_is_user_gesture(action);

    switch (decide_navigation(asked)) {
        case NavigationDecision::Allow:
            webkit_policy_decision_use(decision);
            break;
        case NavigationDecision::OpenInBrowser:
            // The link goes to the desktop, and the decision is then ignored so that the view
            // stays on its current page.
            hooks->desktop.launch_default(asked.uri);
            webkit_policy_decision_ignore(decision);
            break;
        case NavigationDecision::Refuse:
            webkit_policy_decision_ignore(decision);
            break;
    }
    return TRUE;
}

// A null result tells WebKit that no view was made, so a page's request for a new window opens
// nothing.
GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

void on_close(WebKitWebView*, gpointer data) {
    auto* hooks = static_cast<WebViewHooks*>(data);
    // The hook may be unset, and calling an empty std::function would throw through WebKit's C
    // code.
    if (hooks->on_close) hooks->on_close();
}

// Page navigation and link-opening entries make no sense in a single-page application.
gboolean on_context_menu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult*, gpointer) {
    static constexpr WebKitContextMenuAction kRemoved[] = {
        WEBKIT_CONTEXT_MENU_ACTION_GO_BACK,
        WEBKIT_CONTEXT_MENU_ACTION_GO_FORWARD,
        WEBKIT_CONTEXT_MENU_ACTION_STOP,
        WEBKIT_CONTEXT_MENU_ACTION_RELOAD,
        WEBKIT_CONTEXT_MENU_ACTION_OPEN_LINK_IN_NEW_WINDOW,
        WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_LINK_TO_DISK,
        WEBKIT_CONTEXT_MENU_ACTION_OPEN_IMAGE_IN_NEW_WINDOW,
        WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_IMAGE_TO_DISK,
        WEBKIT_CONTEXT_MENU_ACTION_OPEN_FRAME_IN_NEW_WINDOW,
        WEBKIT_CONTEXT_MENU_ACTION_OPEN_VIDEO_IN_NEW_WINDOW,
        WEBKIT_CONTEXT_MENU_ACTION_OPEN_AUDIO_IN_NEW_WINDOW,
        WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_VIDEO_TO_DISK,
        WEBKIT_CONTEXT_MENU_ACTION_DOWNLOAD_AUDIO_TO_DISK,
        WEBKIT_CONTEXT_MENU_ACTION_INSPECT_ELEMENT,
    };
    // Removing an entry changes the menu's own list, so the loop walks a copy. The copy is
    // shallow: it holds the same entries, and each one is left alone once it has been removed.
    GList* items = g_list_copy(webkit_context_menu_get_items(menu));
    for (GList* item = items; item; item = item->next) {
        auto* entry = WEBKIT_CONTEXT_MENU_ITEM(item->data);
        // Separators and custom entries have stock actions that are not in the table, so they stay
        // for now.
        const WebKitContextMenuAction action = webkit_context_menu_item_get_stock_action(entry);
        for (WebKitContextMenuAction removed : kRemoved) {
            if (action == removed) {
                webkit_context_menu_remove(menu, entry);
                break;
            }
        }
    }
    g_list_free(items);
    // Drop separators left dangling at the ends.
    for (GList* first = webkit_context_menu_get_items(menu); first; first = webkit_context_menu_get_items(menu)) {
        auto* entry = WEBKIT_CONTEXT_MENU_ITEM(first->data);
        if (!webkit_context_menu_item_is_separator(entry)) break;
        webkit_context_menu_remove(menu, entry);
    }
    for (GList* last = g_list_last(webkit_context_menu_get_items(menu)); last;
         last = g_list_last(webkit_context_menu_get_items(menu))) {
        auto* entry = WEBKIT_CONTEXT_MENU_ITEM(last->data);
        if (!webkit_context_menu_item_is_separator(entry)) break;
        webkit_context_menu_remove(menu, entry);
    }
    // TRUE stops WebKit from showing the menu.
    return webkit_context_menu_get_n_items(menu) == 0;  // nothing left: no menu
}

// Second barrier after the policy handler: a download that starts by another route is cancelled
// here.
void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) { webkit_download_cancel(download); }

// Open documents, their renderers and the drawn pages are large byte arrays that the web
// process frees only when its collector runs; left alone it runs rarely and hands memory back
// late. With a limit the web process collects and drops caches as it nears it; it is never
// killed for passing it (a user's documents live there).
WebKitMemoryPressureSettings* web_process_memory_settings() {
    WebKitMemoryPressureSettings* settings = webkit_memory_pressure_settings_new();
    // The limit is in megabytes and the thresholds are fractions of it. At 0.5 the web process
    // begins milder cleaning at 768 MB, and at 0.8 it turns to the strict kind at about 1229 MB.
    // The caller frees the returned settings.
    webkit_memory_pressure_settings_set_memory_limit(settings, 1536);
    // The strict threshold first: WebKit refuses a conservative one that is not below it.
    webkit_memory_pressure_settings_set_strict_threshold(settings, 0.8);
    webkit_memory_pressure_settings_set_conservative_threshold(settings, 0.5);
    // Zero switches the kill step off.
    webkit_memory_pressure_settings_set_kill_threshold(settings, 0);
    // Each check reads the process's /proc smaps on its main thread: 20-60 ms with a large
    // document open, a visible hitch in scrolling when it came every 5 s. WebKit's own default
    // interval still settles the memory well inside a minute.
    webkit_memory_pressure_settings_set_poll_interval(settings, 30);
    return settings;
}

}  // namespace

// The caller owns the returned context.
WebKitWebContext* create_web_context() {
    const std::string data_dir = user_folder(g_get_user_data_dir());
    const std::string cache_dir = user_folder(g_get_user_cache_dir());
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new("base-data-directory", data_dir.c_str(),
                                                                     "base-cache-directory", cache_dir.c_str(), nullptr);
    WebKitMemoryPressureSettings* memory = web_process_memory_settings();
    // The memory settings can be given only at construction, hence g_object_new with properties.
    // The context copies them and takes its own reference to the data manager, so both local
    // handles are released right after.
    auto* context = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data,
                                                    "memory-pressure-settings", memory, nullptr));
    webkit_memory_pressure_settings_free(memory);
    g_object_unref(data);
    webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
    // The web process runs confined (bubblewrap), as in GNOME Web and WebKit's newer API,
    // where it is always on: it reaches files only through descriptors the host hands over.
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
    return context;
}

// Must be called before anything loads in the context, because a web process reads the folder when
// it starts.
void load_web_extensions(WebKitWebContext* context, const std::string& folder) {
    webkit_web_context_set_web_extensions_directory(context, folder.c_str());
}

// Hashes the same script text that content_with_bootstrap installs, so the policy source follows
// each change to the script. CSP wants the raw digest in base64, not the hex form GLib also
// offers.
std::string bootstrap_script_csp_source() {
    const std::string& script = host_bootstrap_script();
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    g_checksum_update(checksum, reinterpret_cast<const guchar*>(script.data()), static_cast<gssize>(script.size()));
    guint8 digest[32];
    // Goes in as the size of the buffer and comes back as the number of bytes written, 32 for
    // SHA-256.
    gsize length = sizeof digest;
    g_checksum_get_digest(checksum, digest, &length);
    g_checksum_free(checksum);
    gchar* base64 = g_base64_encode(digest, length);
    std::string source = script_hash_source(base64);
    g_free(base64);
    return source;
}

// The hooks are not copied: two handlers keep the raw pointer, so it must stay valid as long as
// the view can emit signals. The returned view has a floating reference, as new GTK widgets do,
// which the container it is added to takes over.
WebKitWebView* create_app_web_view(WebKitWebContext* context, bool controlled_by_automation, WebViewHooks* hooks) {
    WebKitUserContentManager* content = content_with_bootstrap();
    WebKitSettings* settings = app_settings();
    // The context and the automation flag can be set only while the view is constructed.
    auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                              content, "settings", settings, "is-controlled-by-automation",
                                              controlled_by_automation ? TRUE : FALSE, nullptr));
    // The view now holds its own references to both objects.
    g_object_unref(content);
    g_object_unref(settings);
    g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), hooks);
    g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
    g_signal_connect(view, "close", G_CALLBACK(on_close), hooks);
    g_signal_connect(view, "context-menu", G_CALLBACK(on_context_menu), nullptr);
    return view;
}

// The address lies on the same origin as the script's allow list, so the start-up script runs in
// this page. Connecting the handlers comes first, in create_app_web_view, so this load is subject
// to the policy too.
void load_start_page(WebKitWebView* view) {
    const std::string start = std::string(product::kAppOrigin) + "/index.html";
    webkit_web_view_load_uri(view, start.c_str());
}

}  // namespace quillet::platform
