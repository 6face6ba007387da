// The files PDF.js loads by address rather than by import: its worker module, the three
// WebAssembly decoders and the packed character maps. The worker is emitted under /assets/
// with a content hash; the decoders keep their own names under /wasm/ and the maps under
// /cmaps/, which is where PDF.js looks for them. Without the maps, text in CJK fonts that
// rely on predefined encodings neither draws nor extracts.
// `virtual:pdfjs-files` tells the interface the worker's address.
import { readdirSync, readFileSync } from "node:fs";
import type { IncomingMessage, ServerResponse } from "node:http";
import { join } from "node:path";
import type { Plugin } from "vite";
import { contentHash } from "./content-hash.ts";

export const decoderFiles = ["openjpeg.wasm", "jbig2.wasm", "qcms_bg.wasm"] as const;

export function characterMapFiles(pdfjsDir: string): string[] {
  return readdirSync(join(pdfjsDir, "cmaps")).filter((name) => name.endsWith(".bcmap")).sort();
}

const publicId = "virtual:pdfjs-files";
const resolvedId = "\0virtual:pdfjs-files";

export function pdfjsFiles(pdfjsDir: string): Plugin {
  const workerSource = join(pdfjsDir, "build", "pdf.worker.min.mjs");
  let isBuild = false;
  let workerPath = "";

  return {
    name: "quillet:pdfjs-files",
    configResolved(config) {
      isBuild = config.command === "build";
      // Outside a build (dev server, Vitest) the worker is served from the package itself.
      if (!isBuild) workerPath = "/node_modules/pdfjs-dist/build/pdf.worker.min.mjs";
    },
    buildStart() {
      if (!isBuild) return;
      const worker = readFileSync(workerSource);
      workerPath = `/assets/pdf.worker.min-${contentHash(worker)}.mjs`;
      this.emitFile({ type: "asset", fileName: workerPath.slice(1), source: worker });
      for (const name of decoderFiles) {
        this.emitFile({ type: "asset", fileName: `wasm/${name}`, source: readFileSync(join(pdfjsDir, "wasm", name)) });
      }
      for (const name of characterMapFiles(pdfjsDir)) {
        this.emitFile({ type: "asset", fileName: `cmaps/${name}`, source: readFileSync(join(pdfjsDir, "cmaps", name)) });
      }
    },
    resolveId(id) {
      return id === publicId ? resolvedId : null;
    },
    load(id) {
      if (id !== resolvedId) return null;
      return `export const workerPath = ${JSON.stringify(workerPath)};\n`;
    },
    configureServer(server) {
      // `vite dev` has no build step, so the decoders are answered straight from the package.
      server.middlewares.use((req: IncomingMessage, res: ServerResponse, next: () => void) => {
        const path = (req.url ?? "").split("?")[0];
        const decoder = path.startsWith("/wasm/") ? path.slice("/wasm/".length) : "";
        const characterMap = path.startsWith("/cmaps/") ? path.slice("/cmaps/".length) : "";
        if ((decoderFiles as readonly string[]).includes(decoder)) {
          res.setHeader("Content-Type", "application/wasm");
          res.end(readFileSync(join(pdfjsDir, "wasm", decoder)));
        } else if (characterMap && characterMapFiles(pdfjsDir).includes(characterMap)) {
          res.setHeader("Content-Type", "application/octet-stream");
          res.end(readFileSync(join(pdfjsDir, "cmaps", characterMap)));
        } else {
          next();
        }
      });
    },
  };
}
