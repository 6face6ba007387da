// Builds the engine's browser test page the way the app is built: the same PDF.js worker and
// decoder files under /assets/ and /wasm/, served by the tests from a temporary folder.
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";
import { pdfjsFiles } from "../../../build/pdfjs-files.ts";

const here = dirname(fileURLToPath(import.meta.url));
const uiRoot = join(here, "..", "..", "..");

export default defineConfig({
  root: here,
  base: "/",
  plugins: [react(), pdfjsFiles(join(uiRoot, "node_modules", "pdfjs-dist"))],
  build: {
    emptyOutDir: true,
    assetsDir: "assets",
    sourcemap: false,
    assetsInlineLimit: 0,
    target: "es2022",
    chunkSizeWarningLimit: 4096,
  },
  logLevel: "warn",
});
