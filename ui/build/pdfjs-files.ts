// The files PDF.js loads by address rather than by import: its worker module and the three
// WebAssembly decoders. The worker is emitted under /assets/ with a content hash; the
// decoders keep their own names under /wasm/, which is where PDF.js looks for them.
// `virtual:pdfjs-files` tells the interface the worker's address.
import { readFileSync } from "node:fs";
import type { IncomingMessage, ServerResponse } from "node:http";
import { join } from "node:path";
import type { Plugin } from "vite";
import { contentHash } from "./content-hash.ts";

export const decoderFiles = ["openjpeg.wasm", "jbig2.wasm", "qcms_bg.wasm"] as const;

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
        const name = path.startsWith("/wasm/") ? path.slice("/wasm/".length) : "";
        if (!(decoderFiles as readonly string[]).includes(name)) return next();
        res.setHeader("Content-Type", "application/wasm");
        res.end(readFileSync(join(pdfjsDir, "wasm", name)));
      });
    },
  };
}
