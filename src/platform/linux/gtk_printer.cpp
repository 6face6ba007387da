/*
 * Runs one print job at a time as a chain of GTK signals and calls from outside. start sets up the
 * operation and opens the dialog; on_draw_page then asks for a picture through page_wanted, and
 * draw paints it and ends the page, which lets GTK go on to the next. on_done turns GTK's result
 * into an outcome and finish reports it. A non-null operation_ marks a job as running, and
 * page_waits_ tells draw and cancel whether a deferred page must still be ended.
 */
#include "gtk_printer.h"

#include <cairo.h>

#include <cstdio>

namespace quillet::platform {

// An unreadable file is only logged: settings_ stays null and the dialog opens with GTK's own
// defaults.
GtkPrinter::GtkPrinter(std::optional<std::string> preset_settings_file) {
    if (!preset_settings_file) return;
    GError* error = nullptr;
    settings_ = gtk_print_settings_new_from_file(preset_settings_file->c_str(), &error);
    if (error != nullptr) {
        std::fprintf(stderr, "print settings not read: %s\n", error->message);
        g_error_free(error);
    }
}

GtkPrinter::~GtkPrinter() {
    if (operation_ != nullptr) {
        // GTK may hold its own reference to a running operation, so the handlers must go first or
        // a later signal would reach a destroyed printer. The job's events get no ended call in
        // this case.
        g_signal_handlers_disconnect_by_data(operation_, this);
        g_object_unref(operation_);
    }
    if (settings_ != nullptr) g_object_unref(settings_);
}

// The plan is copied because the signals that read it can come after this returns. events is kept
// by pointer and must live until ended is called. When this returns false, this job will not call
// ended; when "done" came during the run itself, ended has already been called and the result is
// true.
bool GtkPrinter::start(const core::PrintJobPlan& plan, core::PrintEvents& events) {
    if (operation_ != nullptr) return false;
    plan_ = plan;
    events_ = &events;
    page_waits_ = false;
    cancelled_ = false;
    pages_done_ = 0;

    operation_ = gtk_print_operation_new();
    gtk_print_operation_set_job_name(operation_, plan_.title.c_str());
    gtk_print_operation_set_n_pages(operation_, static_cast<gint>(plan_.pages.size()));
    gtk_print_operation_set_unit(operation_, GTK_UNIT_POINTS);
    gtk_print_operation_set_allow_async(operation_, TRUE);
    gtk_print_operation_set_embed_page_setup(operation_, TRUE);
    if (settings_ != nullptr) gtk_print_operation_set_print_settings(operation_, settings_);
    g_signal_connect(operation_, "begin-print", G_CALLBACK(on_begin_print), this);
    g_signal_connect(operation_, "request-page-setup", G_CALLBACK(on_request_page_setup), this);
    g_signal_connect(operation_, "draw-page", G_CALLBACK(on_draw_page), this);
    g_signal_connect(operation_, "done", G_CALLBACK(on_done), this);

    GError* error = nullptr;
    const auto result = gtk_print_operation_run(operation_, GTK_PRINT_OPERATION_ACTION_PRINT_DIALOG, parent_, &error);
    if (error != nullptr) {
        std::fprintf(stderr, "print dialog: %s\n", error->message);
        g_error_free(error);
    }
    // Asynchronous runs end through "done"; a run that ended here (the dialog refused at
    // once, or no async support) has emitted "done" already or never will.
    if (result == GTK_PRINT_OPERATION_RESULT_ERROR && operation_ != nullptr) {
        g_signal_handlers_disconnect_by_data(operation_, this);
        g_clear_object(&operation_);
        events_ = nullptr;
        return false;
    }
    return true;
}

// The page count is already set in start, so nothing has to be paginated here.
void GtkPrinter::on_begin_print(GtkPrintOperation*, GtkPrintContext*, gpointer) {}

void GtkPrinter::on_request_page_setup(GtkPrintOperation*, GtkPrintContext*, gint page, GtkPageSetup* setup,
                                       gpointer self) {
    auto* printer = static_cast<GtkPrinter*>(self);
    if (page < 0 || static_cast<std::size_t>(page) >= printer->plan_.pages.size()) return;
    // Turn the paper with the page, so that a wide page fills a sheet turned sideways.
    const bool landscape = core::prints_landscape(printer->plan_.pages[static_cast<std::size_t>(page)]);
    gtk_page_setup_set_orientation(setup, landscape ? GTK_PAGE_ORIENTATION_LANDSCAPE : GTK_PAGE_ORIENTATION_PORTRAIT);
}

void GtkPrinter::on_draw_page(GtkPrintOperation* operation, GtkPrintContext* context, gint page, gpointer self) {
    auto* printer = static_cast<GtkPrinter*>(self);
    if (page < 0 || static_cast<std::size_t>(page) >= printer->plan_.pages.size() || printer->cancelled_) return;
    const core::PageSizePt size = printer->plan_.pages[static_cast<std::size_t>(page)];
    printer->placement_ = core::place_page(size, gtk_print_context_get_width(context),
                                           gtk_print_context_get_height(context), gtk_print_context_get_dpi_x(context));
    if (printer->placement_.width_px == 0) return;  // nothing to draw: a blank sheet
    printer->context_ = context;
    // Set before page_wanted, so that a picture handed to draw from inside that call is accepted.
    printer->page_waits_ = true;
    gtk_print_operation_set_defer_drawing(operation);
    gint total = gtk_print_operation_get_n_pages_to_print(operation);
    // The page's index in the plan and the progress count differ when only a range is printed: for
    // pages 5 and 6 of a document, the first call passes page 4, 0 pages done and a total of 2. A
    // total that GTK does not know yet goes out as 0.
    printer->events_->page_wanted(static_cast<std::uint32_t>(page), printer->pages_done_,
                                  total > 0 ? static_cast<std::uint32_t>(total) : 0, printer->placement_);
}

void GtkPrinter::draw(core::PagePicture picture) {
    // A picture that comes after a cancel or after the job's end has no page to go to and is
    // dropped.
    if (!page_waits_ || operation_ == nullptr) return;
    cairo_t* cr = gtk_print_context_get_cairo_context(context_);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(picture.width));
    // cairo gives -1 for a width it cannot handle. The painting is then skipped, but the page is
    // still ended below, since a deferred page would otherwise hold the job up.
    if (stride == static_cast<int>(picture.width) * 4) {
        cairo_surface_t* image = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(picture.argb.data()), CAIRO_FORMAT_ARGB32, static_cast<int>(picture.width),
            static_cast<int>(picture.height), stride);
        cairo_save(cr);
        cairo_translate(cr, placement_.x, placement_.y);
        // Maps picture pixels to the placement's units: 2000 pixels across a width of 500 gives a
        // factor of 0.25. The translation comes before it, so the offset itself is not scaled.
        cairo_scale(cr, placement_.width / picture.width, placement_.height / picture.height);
        cairo_set_source_surface(cr, image, 0, 0);
        // Smooth scaling where the printer's resolution differs from the picture's.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        // Finishing the picture makes the printer's surface copy what it still needs, so its
        // pixels may go as soon as this returns.
        cairo_surface_finish(image);
        cairo_surface_destroy(image);
    }
    page_waits_ = false;
    context_ = nullptr;
    ++pages_done_;
    gtk_print_operation_draw_page_finish(operation_);
}

void GtkPrinter::cancel() {
    if (operation_ == nullptr || cancelled_) return;
    // Set before GTK is told: from here on_draw_page asks for no more pictures, and on_done
    // reports Cancelled even if GTK still says that the job was applied.
    cancelled_ = true;
    gtk_print_operation_cancel(operation_);
    // A page waiting for its picture holds the operation up; end it so the cancel takes.
    if (page_waits_) {
        page_waits_ = false;
        context_ = nullptr;
        gtk_print_operation_draw_page_finish(operation_);
    }
}

void GtkPrinter::on_done(GtkPrintOperation* operation, GtkPrintOperationResult result, gpointer self) {
    auto* printer = static_cast<GtkPrinter*>(self);
    if (result == GTK_PRINT_OPERATION_RESULT_ERROR) {
        GError* error = nullptr;
        gtk_print_operation_get_error(operation, &error);
        if (error != nullptr) {
            std::fprintf(stderr, "printing failed: %s\n", error->message);
            g_error_free(error);
        }
        printer->finish(core::PrintOutcome::Failed);
        return;
    }
    if (result == GTK_PRINT_OPERATION_RESULT_APPLY && !printer->cancelled_) {
        // Keep the user's choices (printer, copies, paper) for the next job.
        if (printer->settings_ != nullptr) g_object_unref(printer->settings_);
        // The operation owns the settings it returns and will soon be released, so a copy of our
        // own is kept.
        printer->settings_ = gtk_print_settings_copy(gtk_print_operation_get_print_settings(operation));
        printer->finish(core::PrintOutcome::Printed);
        return;
    }
    printer->finish(core::PrintOutcome::Cancelled);
}

// All job state is cleared before ended is called, so the receiver may start the next job from
// inside it. The idle callback holds only the operation and does not touch the printer, which may
// be gone by then.
void GtkPrinter::finish(core::PrintOutcome outcome) {
    core::PrintEvents* events = events_;
    if (operation_ != nullptr) {
        g_signal_handlers_disconnect_by_data(operation_, this);
        // "done" is still being emitted on it: let it go once that is over.
        g_idle_add_full(G_PRIORITY_DEFAULT, [](gpointer operation) {
            g_object_unref(operation);
            return G_SOURCE_REMOVE;
        }, operation_, nullptr);
        operation_ = nullptr;
    }
    events_ = nullptr;
    page_waits_ = false;
    context_ = nullptr;
    if (events != nullptr) events->ended(outcome);
}

}  // namespace quillet::platform
