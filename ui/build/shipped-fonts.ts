// The font programs the interface carries for typed text beyond the standard fonts' reach.
// They come from Debian's font packages (scripts/install-deps.sh) and are copied into the
// build under /fonts/, where the markup editor fetches one only when a text needs it.
import { readFileSync } from "node:fs";
import type { Plugin } from "vite";

const LIBERATION = "/usr/share/fonts/truetype/liberation2";
const DEJAVU = "/usr/share/fonts/truetype/dejavu";

/** Served name → the packaged file it is copied from. */
export const SHIPPED_FONT_FILES: Readonly<Record<string, string>> = {
  "LiberationSans-Regular.ttf": `${LIBERATION}/LiberationSans-Regular.ttf`,
  "LiberationSerif-Regular.ttf": `${LIBERATION}/LiberationSerif-Regular.ttf`,
  "LiberationMono-Regular.ttf": `${LIBERATION}/LiberationMono-Regular.ttf`,
  "DejaVuSans.ttf": `${DEJAVU}/DejaVuSans.ttf`,
  "DejaVuSerif.ttf": `${DEJAVU}/DejaVuSerif.ttf`,
  "DejaVuSansMono.ttf": `${DEJAVU}/DejaVuSansMono.ttf`,
  "DroidSansFallbackFull.ttf": "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
  "Symbola.ttf": "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf",
};

/** The packages' own copyright files, for the licence notices. */
export const SHIPPED_FONT_NOTICES = [
  { title: "Liberation fonts (fonts-liberation2)", licence: "OFL-1.1", files: ["/usr/share/doc/fonts-liberation2/copyright"] },
  { title: "DejaVu fonts (fonts-dejavu-core)", licence: "Bitstream-Vera AND public-domain", files: ["/usr/share/doc/fonts-dejavu-core/copyright"] },
  { title: "Droid Sans Fallback (fonts-droid-fallback)", licence: "Apache-2.0", files: ["/usr/share/doc/fonts-droid-fallback/copyright"] },
  { title: "Symbola (fonts-symbola)", licence: "free for any use", files: ["/usr/share/doc/fonts-symbola/copyright"] },
];

export function shippedFonts(): Plugin {
  let isBuild = false;
  return {
    name: "quillet:shipped-fonts",
    configResolved(config) {
      isBuild = config.command === "build";
    },
    buildStart() {
      if (!isBuild) return;
      for (const [name, path] of Object.entries(SHIPPED_FONT_FILES)) {
        this.emitFile({ type: "asset", fileName: `fonts/${name}`, source: readFileSync(path) });
      }
    },
    configureServer(server) {
      server.middlewares.use((req, res, next) => {
        const path = (req.url ?? "").split("?")[0];
        const name = path.startsWith("/fonts/") ? path.slice("/fonts/".length) : "";
        const file = Object.hasOwn(SHIPPED_FONT_FILES, name) ? SHIPPED_FONT_FILES[name] : undefined;
        if (!file) return next();
        res.setHeader("Content-Type", "font/ttf");
        res.end(readFileSync(file));
      });
    },
  };
}
