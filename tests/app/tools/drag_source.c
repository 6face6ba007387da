/* A stand-in for a file manager in tests: a window whose whole area drags the files named
   on the command line, as a text/uri-list.  It tells the test on stdout when its window is
   first drawn ("ready") and how each drag goes ("begin", "end"), so that a test can tell a
   press that never started a drag from a drop the app missed.
   cc drag_source.c $(pkg-config --cflags --libs gtk+-3.0) */
#include <gtk/gtk.h>
#include <stdio.h>

static gchar **uris;

static void on_drag_data_get(GtkWidget *widget, GdkDragContext *context, GtkSelectionData *data, guint info,
                             guint time, gpointer user_data) {
    gtk_selection_data_set_uris(data, uris);
}

static void say(const char *line) {
    printf("%s\n", line);
    fflush(stdout);
}

static gboolean on_first_draw(GtkWidget *widget, cairo_t *cr, gpointer user_data) {
    say("ready");
    g_signal_handlers_disconnect_by_func(widget, on_first_draw, user_data);
    return FALSE;
}

static void on_drag_begin(GtkWidget *widget, GdkDragContext *context, gpointer user_data) { say("begin"); }

static void on_drag_end(GtkWidget *widget, GdkDragContext *context, gpointer user_data) { say("end"); }

int main(int argc, char **argv) {
    gtk_init(&argc, &argv);
    uris = g_new0(gchar *, argc);
    for (int i = 1; i < argc; ++i) uris[i - 1] = g_filename_to_uri(argv[i], NULL, NULL);

    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window), "Drag source");
    gtk_window_set_default_size(GTK_WINDOW(window), 200, 200);
    GtkWidget *area = gtk_event_box_new();
    gtk_container_add(GTK_CONTAINER(window), area);
    static const GtkTargetEntry target = {"text/uri-list", 0, 0};
    gtk_drag_source_set(area, GDK_BUTTON1_MASK, &target, 1, GDK_ACTION_COPY);
    g_signal_connect(area, "drag-data-get", G_CALLBACK(on_drag_data_get), NULL);
    g_signal_connect(area, "drag-begin", G_CALLBACK(on_drag_begin), NULL);
    g_signal_connect(area, "drag-end", G_CALLBACK(on_drag_end), NULL);
    g_signal_connect(window, "draw", G_CALLBACK(on_first_draw), NULL);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
