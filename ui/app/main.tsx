import { StrictMode } from "react";
import { createRoot } from "react-dom/client";
import "../styles/palette.css";
import "../styles/base.css";
import { App } from "./App";
import { connectToHost } from "./connect-host";
import { installTestHooks } from "./test-hooks";

installTestHooks();

const rootElement = document.getElementById("root");
if (!rootElement) throw new Error("index.html has no #root element.");
createRoot(rootElement).render(
  <StrictMode>
    <App />
  </StrictMode>,
);

void connectToHost();
