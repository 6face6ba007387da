import { useState } from "react";
import { DocumentProvider } from "../workspace/documents";
import { Frame } from "../workspace/frame/Frame";
import { TitleBar } from "../workspace/frame/TitleBar";
import { recordRecentFile } from "../workspace/home/home-services";
import { SettingsPanel } from "../workspace/settings/SettingsPanel";
import { AutomationProbe } from "./AutomationProbe";
import { ErrorBoundary } from "./ErrorBoundary";
import { clearRenderFailure, underAutomation } from "./test-hooks";
import "./App.css";

export function App() {
  const [settingsOpen, setSettingsOpen] = useState(false);
  return (
    <ErrorBoundary onReset={clearRenderFailure}>
      <DocumentProvider addRecent={recordRecentFile}>
        <div className="app-column">
          <TitleBar onOpenSettings={() => setSettingsOpen(true)} />
          <Frame />
          {settingsOpen && <SettingsPanel onClose={() => setSettingsOpen(false)} />}
          {underAutomation() && <AutomationProbe />}
        </div>
      </DocumentProvider>
    </ErrorBoundary>
  );
}
