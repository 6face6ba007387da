import { TitleBar } from "../workspace/frame/TitleBar";
import { AutomationProbe } from "./AutomationProbe";
import { ErrorBoundary } from "./ErrorBoundary";
import { clearRenderFailure, underAutomation } from "./test-hooks";
import "./App.css";

export function App() {
  return (
    <ErrorBoundary onReset={clearRenderFailure}>
      <div className="app-column">
        <TitleBar />
        <main className="app-frame" aria-label="Workspace" />
        {underAutomation() && <AutomationProbe />}
      </div>
    </ErrorBoundary>
  );
}
