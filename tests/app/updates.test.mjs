// Updating as a user does: version A of a real release build, installed from its archive,
// offered version B by the real service, "Update now" pressed, and B running afterwards.
// The two releases are built before the tests (scripts/test-all.sh) by
// scripts/release/build-update-pair.sh into build/update-pair.
import { test } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { makeHome, repoRoot } from "./lib/app.mjs";
import { serviceBinary } from "./lib/service.mjs";
import { VERSION_A, VERSION_B, installA, publishB, sameVersion, updateThroughTheBar } from "./lib/update-flow.mjs";

const pairDir = process.env.QUILLET_UPDATE_PAIR_DIR ?? path.join(repoRoot, "build/update-pair");
const skip = !existsSync(path.join(pairDir, "b", "latest.json"))
  ? `the two releases are not built (scripts/release/build-update-pair.sh ${pairDir})`
  : !existsSync(serviceBinary)
    ? `the service is not built (${serviceBinary})`
    : false;

test("the update bar's Update now replaces the portable install's version A with B and restarts as B", { skip }, async () => {
  const home = makeHome();
  installA(pairDir, home);
  const service = await publishB(pairDir, home);
  try {
    const found = await updateThroughTheBar(home, service.origin);
    assert.ok(sameVersion(found.versionBefore, VERSION_A), `before: ${found.versionBefore}`);
    assert.ok(sameVersion(found.versionAfter, VERSION_B), `after: ${found.versionAfter}`);
    assert.match(found.running, new RegExp(`/\\.local/lib/quillet-pdf/${VERSION_B.replace(/\./g, "\\.")}/bin/quillet-pdf$`));
    assert.equal(found.current, VERSION_B);
  } finally {
    await service.stop();
    await home.remove();
  }
});
