import { useState } from "react";
import { AccountArea } from "../cloud/account/AccountArea";
import { NotRememberedNotice } from "../cloud/account/NotRememberedNotice";
import { OfflineBadge } from "../cloud/account/OfflineBadge";
import { AuthProvider } from "../cloud/AuthProvider";
import { SignInPromptProvider } from "../cloud/sign-in/sign-in-prompt";
import { DocumentProvider } from "../workspace/documents";
import { Frame } from "../workspace/frame/Frame";
import { TitleBar } from "../workspace/frame/TitleBar";
import { recordRecentFile } from "../workspace/home/home-services";
import { SettingsPanel } from "../workspace/settings/SettingsPanel";
import { HelpCard } from "../workspace/shortcuts/HelpCard";
import { UpdateBar } from "../workspace/updates/UpdateBar";
import { AutomationProbe } from "./AutomationProbe";
import { ErrorBoundary } from "./ErrorBoundary";
import { clearRenderFailure, underAutomation } from "./test-hooks";
import "./App.css";

/**
 * The open documents sit above the error screen: a view that fails replaces the window's
 * content, while the documents, their histories and the close guard stay, and "Try again"
 * draws them again. The session sits above both: who is signed in survives a failed view too.
 */
export function App() {
  const [settingsOpen, setSettingsOpen] = useState(false);
  return (
    <AuthProvider>
      <DocumentProvider addRecent={recordRecentFile}>
        <ErrorBoundary onReset={clearRenderFailure}>
          <SignInPromptProvider>
            <div className="app-column">
              <TitleBar
                status={
                  <>
                    <OfflineBadge />
                    <AccountArea />
                  </>
                }
                onOpenSettings={() => setSettingsOpen(true)}
              />
              <UpdateBar />
              <NotRememberedNotice />
              <Frame />
              {settingsOpen && <SettingsPanel onClose={() => setSettingsOpen(false)} />}
              <HelpCard />
              {underAutomation() && <AutomationProbe />}
            </div>
          </SignInPromptProvider>
        </ErrorBoundary>
      </DocumentProvider>
    </AuthProvider>
  );
}
