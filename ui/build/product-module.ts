// `virtual:product`: the product settings fixed at build time, as an ES module. Used by the
// app build and by Vitest alike, so both see the same values.
import type { Plugin } from "vite";
import { productModuleSource, readProductConfig } from "./product-config.ts";

const publicId = "virtual:product";
const resolvedId = "\0virtual:product";

export function productModule(configPath: string): Plugin {
  return {
    name: "quillet:product",
    resolveId(id) {
      return id === publicId ? resolvedId : null;
    },
    load(id) {
      if (id !== resolvedId) return null;
      this.addWatchFile(configPath);
      return productModuleSource(readProductConfig(configPath));
    },
  };
}
