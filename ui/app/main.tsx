import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "../styles/palette.css";
import "../styles/base.css";
import { applySavedAppearance } from "../workspace/settings/apply-at-start";
import { startUsagePing } from "../workspace/telemetry/start-usage-ping";
import { App } from "./App";
import { connectToHost } from "./connect-host";
import { installTestHooks } from "./test-hooks";

installTestHooks();
// The saved theme goes on before the first paint, so the window never flashes the other palette.
applySavedAppearance();

const rootElement = document.getElementById("root");
if (!rootElement) throw new Error("index.html has no #root element.");
createRoot(rootElement).render(
  <StrictMode>
    <App />
  </StrictMode>,
);

void connectToHost();
startUsagePing();
