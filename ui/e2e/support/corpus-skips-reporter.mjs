// A node:test reporter that adds one line to a run that skipped tests for want of the
// shared corpus, after the ordinary reporter's output. A group of tests skipped as a
// whole (a describe that needs the corpus for its set-up) is reported as one group.
import { CORPUS_SKIP_REASON, corpusDir } from "./corpus.mjs";

const counted = (n, one, many) => `${n} ${n === 1 ? one : many}`;

export default async function* corpusSkips(source) {
  let tests = 0;
  let groups = 0;
  for await (const event of source) {
    if (event.type !== "test:pass" || event.data.skip !== CORPUS_SKIP_REASON) continue;
    if (event.data.details?.type === "suite") groups++;
    else tests++;
  }
  if (tests + groups === 0) return;
  const what = [tests && counted(tests, "test", "tests"), groups && counted(groups, "group of tests", "groups of tests")].filter(Boolean);
  yield `Skipped ${what.join(" and ")} that ${tests + groups === 1 ? "needs" : "need"} the shared corpus, missing at ${corpusDir}.\n`;
}
