// GTK's print dialog in the real app, answered as a user would, with the "Print to File"
// printer writing a PDF.
import { execFile } from "node:child_process";
import { writeFileSync } from "node:fs";
import path from "node:path";
import { promisify } from "node:util";

/**
 * Makes the app's print dialog start on "Print to File" into `output` on A4 (honoured only
 * with the automation flag): call before the app is launched with `home`.
 */
export function printToFile(home, output) {
  const settings = path.join(home.home, "print-settings.ini");
  writeFileSync(
    settings,
    [
      "[Print Settings]",
      "printer=Print to File",
      `output-uri=file://${output}`,
      "output-file-format=pdf",
      "paper-format=iso_a4",
      "paper-width=210",
      "paper-height=297",
      "",
    ].join("\n"),
  );
  home.env.QUILLET_TEST_PRINT_SETTINGS = settings;
}

/** Answers the print dialog with Return (or the Print button's Alt+P) until it goes. */
export async function confirmPrintDialog(env) {
  const xdotool = async (...args) => (await promisify(execFile)("xdotool", args, { env, timeout: 20000 })).stdout;
  const dialog = (await xdotool("search", "--sync", "--onlyvisible", "--name", "^Print$")).trim().split("\n")[0];
  for (let tries = 0; tries < 10; tries++) {
    await xdotool("windowactivate", "--sync", dialog).catch(() => undefined);
    // The Print button turns sensitive once the printer list has been filled.
    await new Promise((r) => setTimeout(r, 700));
    await xdotool("key", tries % 2 === 0 ? "Return" : "alt+p").catch(() => undefined);
    await new Promise((r) => setTimeout(r, 700));
    const visible = await xdotool("search", "--onlyvisible", "--name", "^Print$").catch(() => "");
    if (visible.trim() === "") return;
  }
  throw new Error("the print dialog did not take Return");
}
