import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import react from "@vitejs/plugin-react";
import { defineConfig } from "vite";
import { libraryChunksPlugin, libraryGroups } from "./build/library-chunks.ts";
import { licenceNotices } from "./build/licence-notices.ts";
import { pdfjsFiles } from "./build/pdfjs-files.ts";
import { productModule } from "./build/product-module.ts";
import { SHIPPED_FONT_NOTICES, shippedFonts } from "./build/shipped-fonts.ts";

const uiRoot = dirname(fileURLToPath(import.meta.url));
const pdfjsDir = join(uiRoot, "node_modules", "pdfjs-dist");
const pdfjsWasm = (name: string) => join(pdfjsDir, "wasm", name);

export default defineConfig({
  root: uiRoot,
  base: "/",
  plugins: [
    react(),
    productModule(join(uiRoot, "..", "config", "product.json")),
    pdfjsFiles(pdfjsDir),
    shippedFonts(),
    libraryChunksPlugin(),
    licenceNotices({
      uiRoot,
      extras: [
        { title: "OpenJPEG decoder (openjpeg.wasm)", licence: "BSD-2-Clause", files: [pdfjsWasm("LICENSE_OPENJPEG"), pdfjsWasm("LICENSE_PDFJS_OPENJPEG")] },
        { title: "JBIG2 decoder (jbig2.wasm)", licence: "BSD-3-Clause AND Apache-2.0", files: [pdfjsWasm("LICENSE_JBIG2"), pdfjsWasm("LICENSE_PDFJS_JBIG2")] },
        { title: "qcms colour management (qcms_bg.wasm)", licence: "MIT", files: [pdfjsWasm("LICENSE_QCMS"), pdfjsWasm("LICENSE_PDFJS_QCMS")] },
        ...SHIPPED_FONT_NOTICES,
      ],
    }),
  ],
  build: {
    outDir: "dist",
    emptyOutDir: true,
    assetsDir: "assets",
    // One style sheet for the whole interface, as the host embeds a fixed set of files.
    cssCodeSplit: false,
    // Every file is served from memory by the host: no source maps, no inlined data URLs.
    sourcemap: false,
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    target: "es2022",
    chunkSizeWarningLimit: 2048,
    rolldownOptions: {
      output: { codeSplitting: { groups: libraryGroups() } },
    },
  },
});
