/*
 * Builds native GTK file choosers for opening and saving, and reports the result through a
 * callback. open and save set up the chooser from the options, then run shows it and returns
 * without waiting; on_response later collects the paths, releases the dialog and calls the
 * callback. Between those two points the dialog and its Pending stand on their own, so the
 * FileDialogs object need not outlive them.
 */
#include "file_dialogs.h"

#include <memory>

namespace quillet::platform {
namespace {

// Carries the callback through the signal's untyped user data; made in run, freed in on_response.
struct Pending {
    DialogCallback done;
};

void add_filters(GtkFileChooser* chooser, const std::vector<DialogFilter>& filters) {
    for (const auto& filter : filters) {
        GtkFileFilter* gtk_filter = gtk_file_filter_new();
        gtk_file_filter_set_name(gtk_filter, filter.name.c_str());
        // One filter may hold several patterns, and a file matching any of them is shown.
        for (const auto& extension : filter.extensions) gtk_file_filter_add_pattern(gtk_filter, extension_glob(extension).c_str());
        gtk_file_chooser_add_filter(chooser, gtk_filter);  // takes the floating reference
    }
}

bool is_folder(const std::string& path) { return g_file_test(path.c_str(), G_FILE_TEST_IS_DIR); }

std::string parent_folder(const std::string& path) {
    gchar* dir = g_path_get_dirname(path.c_str());
    std::string result = dir;
    g_free(dir);
    return result;
}

// A dialog without a current folder opens on "Recent", where typing a path and pressing
// Return does nothing; so there is always one: the suggested location, else home.
void set_start_folder(GtkFileChooser* chooser, const std::optional<std::string>& default_path) {
    std::string folder = g_get_home_dir();
    if (default_path && !default_path->empty()) {
        if (is_folder(*default_path)) {
            folder = *default_path;
        } else if (g_path_is_absolute(default_path->c_str()) && is_folder(parent_folder(*default_path))) {
            // For /srv/new.txt, not yet there, the dialog opens in /srv. The absolute test matters
            // because the parent of a bare new.txt is ".", which is a folder and would open the
            // working directory instead of home.
            folder = parent_folder(*default_path);
        }
    }
    gtk_file_chooser_set_current_folder(chooser, folder.c_str());
}

std::vector<std::string> chosen_paths(GtkFileChooser* chooser) {
    std::vector<std::string> paths;
    // The list and the names in it belong to the caller, so both are freed here.
    GSList* files = gtk_file_chooser_get_filenames(chooser);
    for (GSList* item = files; item; item = item->next) {
        paths.emplace_back(static_cast<char*>(item->data));
        g_free(item->data);
    }
    g_slist_free(files);
    return paths;
}

// Any response but accept gives an empty list, and done is called all the same, so the caller
// always gets its answer.
void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
    std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
    std::vector<std::string> paths;
    if (response == GTK_RESPONSE_ACCEPT) paths = chosen_paths(GTK_FILE_CHOOSER(dialog));
    // The paths must be read before this point. The unref below drops the reference that
    // gtk_file_chooser_native_new gave, and done comes last, when this dialog is already gone.
    gtk_native_dialog_destroy(dialog);
    g_object_unref(dialog);
    pending->done(std::move(paths));
}

void run(GtkFileChooserNative* dialog, DialogCallback done) {
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    auto* pending = new Pending{std::move(done)};
    g_signal_connect(dialog, "response", G_CALLBACK(on_response), pending);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));
}

}  // namespace

void FileDialogs::open(const OpenDialogOptions& options, DialogCallback done) {
    const GtkFileChooserAction action =
        options.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(options.directory ? "Choose a folder" : "Open",
                                                               parent_, action, nullptr, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_file_chooser_set_select_multiple(chooser, options.multiple);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    if (!options.directory) add_filters(chooser, options.filters);
    set_start_folder(chooser, options.default_path);
    // Preselects a file only if it exists; other paths just influence the start folder. It follows
    // set_start_folder so that a later folder change cannot undo the selection.
    if (options.default_path && !options.directory && g_path_is_absolute(options.default_path->c_str()) &&
        g_file_test(options.default_path->c_str(), G_FILE_TEST_IS_REGULAR)) {
        gtk_file_chooser_select_filename(chooser, options.default_path->c_str());
    }
    run(dialog, std::move(done));
}

void FileDialogs::save(const SaveDialogOptions& options, DialogCallback done) {
    GtkFileChooserNative* dialog =
        gtk_file_chooser_native_new("Save as", parent_, GTK_FILE_CHOOSER_ACTION_SAVE, nullptr, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    // GTK asks the user before it accepts the name of an existing file.
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    add_filters(chooser, options.filters);
    set_start_folder(chooser, options.default_path);
    // A folder only sets the place, while /srv/a.txt also proposes the name a.txt, whether or not
    // that file exists.
    if (options.default_path && !options.default_path->empty() && !is_folder(*options.default_path)) {
        // The name field takes UTF-8: bytes of a proposed name that are not show as U+FFFD.
        gchar* name = g_filename_display_basename(options.default_path->c_str());
        gtk_file_chooser_set_current_name(chooser, name);
        g_free(name);
    }
    run(dialog, std::move(done));
}

}  // namespace quillet::platform
