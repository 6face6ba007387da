// `virtual:licence-notices`: a lazily loaded module whose default export is the licence
// text of every npm package that ended up in the bundle, plus the decoders PDF.js loads.
// The set of packages is only known once the bundle is complete, so the module holds a
// marker that is replaced while chunks are rendered; content hashes are computed after
// that, so the chunk's file name still follows its final content.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import type { Plugin } from "vite";
import { formatNotices, type Notice, type PackageRef, packagesOfModules, readPackageNotice } from "./licence-text.ts";

const publicId = "virtual:licence-notices";
const resolvedId = "\0virtual:licence-notices";
const marker = "__QUILLET_LICENCE_NOTICES__";
const markerPattern = new RegExp(`(["'\`])${marker}\\1`);

export interface ExtraNotice {
  title: string;
  licence: string;
  files: string[];
}

function extraNotice(extra: ExtraNotice): Notice {
  return {
    title: extra.title,
    licence: extra.licence,
    homepage: "",
    text: extra.files.map((file) => readFileSync(file, "utf8").trim()).join("\n\n"),
  };
}

export function licenceNotices(options: { uiRoot: string; extras: ExtraNotice[] }): Plugin {
  let isBuild = false;

  function noticesFor(packages: PackageRef[]): string {
    return formatNotices([...packages.map(readPackageNotice), ...options.extras.map(extraNotice)]);
  }

  return {
    name: "quillet:licence-notices",
    configResolved(config) {
      isBuild = config.command === "build";
    },
    buildStart() {
      // Emitted even before any view imports it, so the host always has the file to embed;
      // a later import() of the module lands on this same chunk.
      if (isBuild) this.emitFile({ type: "chunk", id: publicId, name: "licences", preserveSignature: "strict" });
    },
    resolveId(id) {
      return id === publicId ? resolvedId : null;
    },
    load(id) {
      if (id !== resolvedId) return null;
      if (isBuild) return `export default ${JSON.stringify(marker)};\n`;
      // Without a bundle (dev server, Vitest) the declared dependencies stand in for it.
      const manifest = JSON.parse(readFileSync(join(options.uiRoot, "package.json"), "utf8"));
      const names = Object.keys(manifest.dependencies ?? {});
      const refs = names.map((name) => ({ name, dir: join(options.uiRoot, "node_modules", name) }));
      return `export default ${JSON.stringify(noticesFor(refs))};\n`;
    },
    renderChunk(code, _chunk, _outputOptions, meta) {
      if (!markerPattern.test(code)) return null;
      const used: string[] = [];
      for (const chunk of Object.values(meta.chunks)) {
        for (const [id, module] of Object.entries(chunk.modules)) {
          if (module.renderedLength > 0) used.push(id);
        }
      }
      const packages = packagesOfModules(used);
      if (packages.length === 0) this.error("No bundled package was found for the licence notices.");
      const text = JSON.stringify(noticesFor(packages));
      // A replacer function, so that "$" in a licence text is taken literally.
      return { code: code.replace(markerPattern, () => text), map: null };
    },
  };
}
