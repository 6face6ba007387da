#pragma once
// Printing through GTK's print operation and its print dialog. Each page is drawn on the
// printer's cairo context once the interface has handed its picture over: the operation
// defers the page until then, so the main loop keeps running while pages are drawn.
#include <gtk/gtk.h>

#include <optional>
#include <string>

#include "core/print_backend.h"

namespace quillet::platform {

class GtkPrinter final : public core::PrintBackend {
public:
    // `preset_settings_file`: a GtkPrintSettings key file that the dialog starts from (the
    // app's tests choose "Print to File" and its output with it); none for users.
    explicit GtkPrinter(std::optional<std::string> preset_settings_file = std::nullopt);
    ~GtkPrinter() override;
    GtkPrinter(const GtkPrinter&) = delete;
    GtkPrinter& operator=(const GtkPrinter&) = delete;

    void set_parent(GtkWindow* parent) { parent_ = parent; }

    bool start(const core::PrintJobPlan& plan, core::PrintEvents& events) override;
    void draw(core::PagePicture picture) override;
    void cancel() override;

private:
    static void on_begin_print(GtkPrintOperation* operation, GtkPrintContext* context, gpointer self);
    static void on_request_page_setup(GtkPrintOperation* operation, GtkPrintContext* context, gint page,
                                      GtkPageSetup* setup, gpointer self);
    static void on_draw_page(GtkPrintOperation* operation, GtkPrintContext* context, gint page, gpointer self);
    static void on_done(GtkPrintOperation* operation, GtkPrintOperationResult result, gpointer self);
    void finish(core::PrintOutcome outcome);

    GtkWindow* parent_ = nullptr;
    GtkPrintSettings* settings_ = nullptr;  // the last job's choices, offered again next time
    GtkPrintOperation* operation_ = nullptr;
    core::PrintEvents* events_ = nullptr;
    core::PrintJobPlan plan_;
    GtkPrintContext* context_ = nullptr;  // of the page waiting for its picture
    core::PagePlacement placement_;
    bool page_waits_ = false;
    bool cancelled_ = false;
    std::uint32_t pages_done_ = 0;
};

}  // namespace quillet::platform
