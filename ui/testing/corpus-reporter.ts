import type { Reporter, TestModule } from "vitest/node";
import { CORPUS_DIR, CORPUS_SKIP_NOTE } from "./corpus-location";

/** Ends a run that skipped tests for want of the shared corpus with one line saying so. */
export default class CorpusReporter implements Reporter {
  onTestRunEnd(testModules: ReadonlyArray<TestModule>): void {
    let skipped = 0;
    for (const module of testModules) {
      for (const test of module.children.allTests()) {
        const result = test.result();
        if (result.state === "skipped" && result.note === CORPUS_SKIP_NOTE) skipped++;
      }
    }
    if (skipped > 0) console.log(`Skipped ${skipped} test${skipped === 1 ? " that needs" : "s that need"} the shared corpus, missing at ${CORPUS_DIR}.`);
  }
}
