#pragma once
// Follows one drag of files from another application over the web view and says which
// "drag-drop" events to send. GTK's order is awkward: the dragged URIs arrive while the
// pointer moves (WebKit asks for them), and a drop is preceded by a "leave". So a leave is
// only provisional until the host's next idle moment, and a drop whose URIs have not
// arrived yet waits for them.
#include <optional>
#include <string>
#include <vector>

namespace quillet::platform {

struct DropEvent {
    std::string type;  // "enter", "over", "drop", "leave"
    std::vector<std::string> paths;
    double x = 0;
    double y = 0;
    std::string to_json() const;  // {type, paths, position: {x, y}}; paths as core/path_text.h
};

class DropSession {
public:
    // The pointer moved over the view. "enter" once the paths are known, then "over"
    // whenever the position changes.
    std::optional<DropEvent> motion(double x, double y);
    // The dragged files' paths arrived. May complete a waiting drop or announce "enter".
    std::optional<DropEvent> paths_received(std::vector<std::string> paths);
    // The user dropped. nullopt while the paths are unknown: ask for them, and
    // paths_received will give the drop.
    std::optional<DropEvent> drop(double x, double y);
    bool awaiting_paths() const { return drop_waiting_; }
    // The pointer left, or a drop is about to follow; call settle() once the current
    // events have been handled.
    void leave();
    // "leave" when the pointer really left without dropping.
    std::optional<DropEvent> settle();
    bool active() const { return inside_ || drop_waiting_; }

private:
    DropEvent event(const char* type) const;
    void reset();

    bool inside_ = false;
    bool announced_ = false;
    bool have_paths_ = false;
    bool drop_waiting_ = false;
    bool leave_pending_ = false;
    std::vector<std::string> paths_;
    double x_ = 0;
    double y_ = 0;
};

}  // namespace quillet::platform
