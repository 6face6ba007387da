import { useState } from "react";
import { DocumentProvider } from "../workspace/documents";
import { Frame } from "../workspace/frame/Frame";
import { TitleBar } from "../workspace/frame/TitleBar";
import { recordRecentFile } from "../workspace/home/home-services";
import { SettingsPanel } from "../workspace/settings/SettingsPanel";
import { HelpCard } from "../workspace/shortcuts/HelpCard";
import { AutomationProbe } from "./AutomationProbe";
import { ErrorBoundary } from "./ErrorBoundary";
import { clearRenderFailure, underAutomation } from "./test-hooks";
import "./App.css";

/**
 * The open documents sit above the error screen: a view that fails replaces the window's
 * content, while the documents, their histories and the close guard stay, and "Try again"
 * draws them again.
 */
export function App() {
  const [settingsOpen, setSettingsOpen] = useState(false);
  return (
    <DocumentProvider addRecent={recordRecentFile}>
      <ErrorBoundary onReset={clearRenderFailure}>
        <div className="app-column">
          <TitleBar onOpenSettings={() => setSettingsOpen(true)} />
          <Frame />
          {settingsOpen && <SettingsPanel onClose={() => setSettingsOpen(false)} />}
          <HelpCard />
          {underAutomation() && <AutomationProbe />}
        </div>
      </ErrorBoundary>
    </DocumentProvider>
  );
}
