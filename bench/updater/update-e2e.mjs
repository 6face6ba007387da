// Times the update path on the releases in the folder given (scripts/release/build-update-pair.sh):
// "Update now" → B running, and → B's window with its interface. Started by update-e2e.sh.
import { makeHome } from "../../tests/app/lib/app.mjs";
import { VERSION_B, installA, publishB, sameVersion, updateThroughTheBar } from "../../tests/app/lib/update-flow.mjs";

const pairDir = process.argv[2];
const home = makeHome();
installA(pairDir, home);
const service = await publishB(pairDir, home);
try {
  const found = await updateThroughTheBar(home, service.origin);
  console.log(`after "Update now": version ${found.versionAfter}, running ${found.running}, current -> ${found.current}`);
  if (!sameVersion(found.versionAfter, VERSION_B) || found.current !== VERSION_B) {
    console.error("update-e2e: the app after the update is not version B");
    process.exitCode = 1;
  }
  console.log(`"Update now" → B running (downloaded, checked, unpacked, switched, restarted): ${(found.replacedMs / 1000).toFixed(2)} s`);
  console.log(`"Update now" → B's window with its interface: ${(found.shownMs / 1000).toFixed(2)} s`);
} finally {
  await service.stop();
  await home.remove();
}
