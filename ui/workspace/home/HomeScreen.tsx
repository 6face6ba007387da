import { useCallback, useState, type JSX } from "react";
import { pickPdfPath } from "../../host";
import { useDrive } from "../../cloud/drive/use-drive";
import { useDocument } from "../documents";
import { errorText } from "../errors";
import { Note } from "../tool-kit";
import { AllTools } from "./AllTools";
import { DriveCard, DriveView } from "./DrivePlace";
import { FileSection } from "./FileSection";
import { recentFiles } from "./home-services";
import type { HomeView } from "./home-views";
import { HomeNav } from "./HomeNav";
import { loadedRecentFiles, type RecentFile } from "./recent-files";
import { TOOL_COUNT } from "./tool-search";
import { quickTools } from "./tool-recents";
import { ToolsCard } from "./ToolsCard";
import { useHomeData } from "./use-home-data";
import "./home.css";

export interface HomeScreenProps {
  /** Starts a tool with no document open (the frame's start from home). */
  onStartTool: (toolId: string) => void;
}

/** A path that could not be read: the host's own sentence, or the store's fallback. */
function openFailureText(error: unknown): string {
  return typeof error === "string" && error !== "" ? error : errorText(error, "Could not open this PDF.");
}

/** What the window shows while no document is active: recent files, tools and the Drive. */
export function HomeScreen({ onStartTool }: HomeScreenProps): JSX.Element {
  const { error: storeError, openPath, openFile } = useDocument();
  const drive = useDrive(openFile);
  const { recents, setRecents, reloadRecents, usedTools, layout, setLayout } = useHomeData();
  const [view, setView] = useState<HomeView>("Recent");
  const [opening, setOpening] = useState(false);
  const [openError, setOpenError] = useState<string | null>(null);

  const open = useCallback(
    async (path: string) => {
      setOpening(true);
      setOpenError(null);
      try {
        await openPath(path);
      } catch (error) {
        setOpenError(openFailureText(error));
      } finally {
        setOpening(false);
        // The store records every attempt, also a damaged file; show the list as it is now.
        void reloadRecents();
      }
    },
    [openPath, reloadRecents],
  );

  const openPicked = useCallback(async () => {
    let path: string | null;
    try {
      path = await pickPdfPath();
    } catch (error) {
      setOpenError(openFailureText(error));
      return;
    }
    if (path !== null) await open(path);
  }, [open]);

  const toggleStar = useCallback(
    (file: RecentFile) => {
      void recentFiles.toggleStar(file.path).then((list) => setRecents(loadedRecentFiles(list)));
    },
    [setRecents],
  );

  const clear = useCallback(() => {
    void recentFiles.clear().then((list) => setRecents(loadedRecentFiles(list)));
  }, [setRecents]);

  const shownError = openError ?? storeError;
  const counts = {
    Recent: recents.length,
    Starred: recents.filter((file) => file.starred === true).length,
    "All tools": TOOL_COUNT,
  };

  return (
    <div className="home">
      <HomeNav view={view} onView={setView} counts={counts} />
      <div className="home-main">
        {shownError && (
          <Note kind="error">{shownError}</Note>
        )}
        {view === "Recent" && (
          <div className="home-cards">
            <ToolsCard
              quick={quickTools(usedTools)}
              onStartTool={onStartTool}
              onShowAllTools={() => setView("All tools")}
              onOpenPdf={() => void openPicked()}
              opening={opening}
            />
            <DriveCard onShowDrive={() => setView("Drive")} drive={drive} />
          </div>
        )}
        {(view === "Recent" || view === "Starred") && (
          <FileSection
            view={view}
            recents={recents}
            layout={layout}
            onLayout={setLayout}
            onOpen={(file) => void open(file.path)}
            onToggleStar={toggleStar}
            onClear={clear}
            opening={opening}
          />
        )}
        {view === "All tools" && <AllTools onStartTool={onStartTool} />}
        {view === "Drive" && <DriveView drive={drive} />}
      </div>
    </div>
  );
}
