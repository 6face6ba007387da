import { useCallback, useEffect, useState } from "react";
import { recentFiles, recentViewStore, toolRecents } from "./home-services";
import type { RecentFile } from "./recent-files";
import type { RecentView } from "./recent-view";

/**
 * The home screen's data, read fresh from the settings file each time it appears. Every failure
 * leaves its default: no recent files, no tool recents, the list layout.
 */
export function useHomeData() {
  const [recents, setRecents] = useState<RecentFile[]>([]);
  const [usedTools, setUsedTools] = useState<string[]>([]);
  const [layout, setLayoutState] = useState<RecentView>("list");

  const reloadRecents = useCallback(async () => {
    const loaded = await recentFiles.load().catch(() => []);
    setRecents(loaded);
  }, []);

  useEffect(() => {
    let live = true;
    void recentFiles.load().then((loaded) => live && setRecents(loaded), () => undefined);
    void toolRecents.load().then((ids) => live && setUsedTools(ids), () => undefined);
    void recentViewStore.load().then((view) => live && setLayoutState(view), () => undefined);
    return () => {
      live = false;
    };
  }, []);

  const setLayout = useCallback((view: RecentView) => {
    setLayoutState(view);
    void recentViewStore.save(view);
  }, []);

  return { recents, setRecents, reloadRecents, usedTools, layout, setLayout };
}
