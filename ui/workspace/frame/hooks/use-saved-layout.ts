import { useCallback, useEffect, type Dispatch } from "react";
import { mergeSettings, readSettings } from "../../../host";
import type { CategoryTab } from "../../catalogue/category-tabs";
import type { FrameAction, FrameState, RailView } from "../frame-state";
import { savedLayoutOf } from "../saved-layout";

function remember(key: "railOpen" | "thumbsOpen" | "railView", value: boolean | RailView): void {
  mergeSettings({ [key]: value }).catch((error: unknown) =>
    console.error("[handled error] could not remember the layout", error),
  );
}

export interface LayoutActions {
  setRail(open: boolean): void;
  setThumbs(open: boolean): void;
  setRailView(view: RailView): void;
  chooseCategory(tab: CategoryTab): void;
}

/**
 * The tool rail and the page strip: shown or hidden as saved at the last change (read once when
 * the frame starts), and saved each time the user shows or hides one.
 */
export function useSavedLayout(state: Pick<FrameState, "railOpen">, dispatch: Dispatch<FrameAction>): LayoutActions {
  useEffect(() => {
    let live = true;
    void readSettings().then((settings) => {
      if (live) dispatch({ type: "saved-layout", ...savedLayoutOf(settings) });
    });
    return () => {
      live = false;
    };
  }, [dispatch]);

  const setRail = useCallback(
    (open: boolean) => {
      dispatch({ type: "set-rail", open });
      remember("railOpen", open);
    },
    [dispatch],
  );
  const setThumbs = useCallback(
    (open: boolean) => {
      dispatch({ type: "set-thumbs", open });
      remember("thumbsOpen", open);
    },
    [dispatch],
  );
  const setRailView = useCallback(
    (view: RailView) => {
      dispatch({ type: "set-rail-view", view });
      remember("railView", view);
    },
    [dispatch],
  );
  const railOpen = state.railOpen;
  const chooseCategory = useCallback(
    (tab: CategoryTab) => {
      dispatch({ type: "choose-category", tab });
      if (!railOpen) remember("railOpen", true);
    },
    [dispatch, railOpen],
  );
  return { setRail, setThumbs, setRailView, chooseCategory };
}
