import { useEffect, useSyncExternalStore } from "react";
import { createUpdateBarController, type UpdateBarController } from "./update-bar-controller";
import { realUpdateBarDeps } from "./update-services";
import "./updates.css";

// One per window: what the bar keeps (the offer, "Later") outlives a view that fails and is
// drawn again.
let windowController: UpdateBarController | null = null;

/** The controller for this window, checking on its schedule and when the window gains focus. */
function useUpdateBarController(): UpdateBarController {
  const controller = (windowController ??= createUpdateBarController(realUpdateBarDeps()));
  useEffect(() => {
    const stop = controller.start();
    const onFocus = () => controller.focus();
    window.addEventListener("focus", onFocus);
    return () => {
      stop();
      window.removeEventListener("focus", onFocus);
    };
  }, [controller]);
  return controller;
}

/** The offer of a newer release under the title bar, and its install with progress. */
export function UpdateBar() {
  const controller = useUpdateBarController();
  const view = useSyncExternalStore(controller.subscribe, controller.view);
  if (view.kind === "hidden") return null;
  if (view.kind === "busy") {
    return (
      <div className="update-bar" role="status" aria-label="Update">
        <span>
          Updating to {view.version}, the app will restart…
        </span>
        <div
          className="update-bar__progress"
          role="progressbar"
          aria-valuemin={0}
          aria-valuemax={100}
          aria-valuenow={view.percent}
        >
          <div className="update-bar__fill" style={{ width: `${view.percent}%` }} />
        </div>
      </div>
    );
  }
  return (
    <div className="update-bar" role="status" aria-label="Update">
      <span>
        <strong>Update available</strong> · version {view.version} is ready to install.
      </span>
      <button type="button" className="update-bar__button update-bar__button--primary" onClick={() => controller.updateNow()}>
        Update now
      </button>
      <button type="button" className="update-bar__button" onClick={() => controller.later()}>
        Later
      </button>
    </div>
  );
}
