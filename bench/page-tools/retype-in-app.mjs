#!/usr/bin/env node
// Retype text in the real app (WebKitGTK) against the real service, as a user meets it: the
// 500-page corpus file open, signed in, Edit PDF's "Retype text" pressed → the word boxes of
// page 1 on screen (the service's edit layout, its download and parsing, the fonts, the overlay).
// Each run starts the app afresh, so nothing is cached between runs.
//
//   scripts/with-app-display.sh node bench/page-tools/retype-in-app.mjs [--runs N]
//
// Needs build/quillet-pdf, build/quillet-service and ../shared/corpus beside the repository.
import { copyFileSync, existsSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { waitForActiveDocument } from "../../tests/app/lib/documents.mjs";
import { pointAppAt, signInThroughDialog } from "../../tests/app/lib/signed-in.mjs";
import { serviceBinary, startService } from "../../tests/app/lib/service.mjs";
import { allowScriptsFor, corpusDir, inPage, median, ms, withApp } from "../engine/lib/app-bench.mjs";

const FILE = "tracemonkey_500pages.pdf";
const runsAt = process.argv.indexOf("--runs");
const RUNS = runsAt > 0 ? Math.max(1, Number(process.argv[runsAt + 1]) || 2) : 2;
if (!existsSync(path.join(corpusDir, FILE))) {
  console.log(`skipped: ${FILE} is not in ${corpusDir}`);
  process.exit(0);
}
if (!existsSync(serviceBinary)) {
  console.log(`skipped: the service is not built (${serviceBinary})`);
  process.exit(0);
}

const EMAIL = "bench@example.org";
const PASSWORD = "correct horse battery";
const service = await startService();
service.addUser(EMAIL, PASSWORD);
const times = [];
try {
  for (let run = 0; run < RUNS; run++) {
    const took = await withApp(
      async (app) => {
        await waitForActiveDocument(app.session, FILE);
        await signInThroughDialog(app.session, EMAIL, PASSWORD);
        await app.session.execute(
          `[...document.querySelectorAll(".tool-rail__tool")].find((b) => b.querySelector(".tool-rail__name")?.textContent === "Edit PDF").click();`,
        );
        await app.session.waitFor(`return [...document.querySelectorAll('aside[aria-label="Edit PDF"] button')].some((b) => b.textContent.includes("Retype text"));`);
        await allowScriptsFor(app.session, 300);
        // Timed in the page: from the press to the first word box, checked every frame.
        return inPage(
          app.session,
          `const button = [...document.querySelectorAll('aside[aria-label="Edit PDF"] button')].find((b) => b.textContent.includes("Retype text"));
           const start = performance.now();
           button.click();
           await new Promise((resolve, reject) => {
             const check = () => {
               if (document.querySelector(".rt-overlay .rt-word")) return resolve();
               if (performance.now() - start > 280000) return reject(new Error("no word boxes after 280 s"));
               requestAnimationFrame(check);
             };
             check();
           });
           return performance.now() - start;`,
        );
      },
      {
        prepare: async (home) => {
          pointAppAt(home, service.origin);
          const file = path.join(home.work, FILE);
          copyFileSync(path.join(corpusDir, FILE), file);
          return [file];
        },
      },
    );
    times.push(took);
    console.log(`run ${run + 1}: ${ms(took)}`);
  }
} finally {
  await service.stop();
}
console.log(
  `"Retype text" → page 1's word boxes in the real app, ${FILE}, median of ${RUNS}: ${ms(median(times))} (load ${os.loadavg()[0].toFixed(1)})`,
);
