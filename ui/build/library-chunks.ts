// The two document libraries always ship as chunks of their own, whether or not the code
// that uses them is reachable yet: the host embeds a fixed set of files. The assembly
// library is preloaded by index.html because the first tool a user starts needs it at once;
// the rendering library is loaded on demand with import(), so it is only emitted.
import type { OutputBundle, OutputChunk } from "rolldown";
import type { Plugin } from "vite";

export interface LibraryChunk {
  /** What the library is imported as. */
  id: string;
  name: string;
  /** Modules that belong in the library's chunk (its own and its private dependencies). */
  members?: RegExp;
  preload: boolean;
}

export const libraryChunks: readonly LibraryChunk[] = [
  {
    id: "pdf-lib",
    name: "pdf-lib",
    members: /[\\/]node_modules[\\/](pdf-lib|@pdf-lib[\\/](standard-fonts|upng)|pako|tslib)[\\/]/,
    preload: true,
  },
  { id: "pdfjs-dist/build/pdf.mjs", name: "pdf", preload: false },
];

function chunks(bundle: OutputBundle): OutputChunk[] {
  return Object.values(bundle).filter((file): file is OutputChunk => file.type === "chunk");
}

/** The chunk that holds a module's code (not a facade that only re-exports it). */
export function chunkHolding(bundle: OutputBundle, moduleId: string): OutputChunk | undefined {
  return chunks(bundle).find((chunk) => chunk.moduleIds.includes(moduleId));
}

/** Code groups that keep each library's modules together under the library's name. */
export function libraryGroups(list: readonly LibraryChunk[] = libraryChunks) {
  return list.filter((lib) => lib.members).map((lib) => ({ name: lib.name, test: lib.members! }));
}

export function libraryChunksPlugin(list: readonly LibraryChunk[] = libraryChunks): Plugin {
  const entryModules = new Map<string, string>();

  return {
    name: "quillet:library-chunks",
    apply: "build",
    async buildStart() {
      for (const lib of list) {
        const resolved = await this.resolve(lib.id);
        if (!resolved) this.error(`Cannot find the library "${lib.id}".`);
        entryModules.set(lib.name, resolved.id);
        // All exports are kept and the chunk may carry more, so code that imports the
        // library later shares this chunk rather than getting a copy.
        this.emitFile({ type: "chunk", id: lib.id, name: lib.name, preserveSignature: "allow-extension" });
      }
    },
    generateBundle(_options, bundle) {
      // When the interface itself imports a library made of many modules, the bundler puts
      // the code in a shared chunk and leaves the emitted one as a facade of re-exports.
      // Nobody loads that facade, so it is dropped rather than embedded for nothing.
      const all = chunks(bundle);
      for (const chunk of all) {
        if (!chunk.isEntry || !list.some((lib) => entryModules.get(lib.name) === chunk.facadeModuleId)) continue;
        if (chunk.moduleIds.length > 0) continue;
        const imported = all.some((other) => other.imports.includes(chunk.fileName) || other.dynamicImports.includes(chunk.fileName));
        if (!imported) delete bundle[chunk.fileName];
      }
    },
    transformIndexHtml: {
      order: "post",
      handler(html, ctx) {
        const bundle = ctx.bundle;
        if (!bundle) return [];
        const tags = [];
        for (const lib of list.filter((item) => item.preload)) {
          const moduleId = entryModules.get(lib.name);
          const holder = moduleId ? chunkHolding(bundle, moduleId) : undefined;
          if (!holder) throw new Error(`The ${lib.name} chunk is missing from the build.`);
          const href = `/${holder.fileName}`;
          // Already preloaded when the interface's own script imports the library.
          if (html.includes(`href="${href}"`)) continue;
          tags.push({ tag: "link", attrs: { rel: "modulepreload", crossorigin: true, href }, injectTo: "head" as const });
        }
        return tags;
      },
    },
  };
}
