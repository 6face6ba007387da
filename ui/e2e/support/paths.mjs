import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const uiRoot = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const repoRoot = join(uiRoot, "..");
export const productConfigPath = join(repoRoot, "config", "product.json");

/** The built interface under test: the runner's fresh build, or ui/dist. */
export function distDir() {
  return process.env.QUILLET_E2E_DIST || join(uiRoot, "dist");
}
