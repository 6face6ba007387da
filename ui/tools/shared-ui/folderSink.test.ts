import { access, mkdtemp, readdir, readFile, rm, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { afterEach, describe, expect, test } from "vitest";
import { OutputNamer } from "../shared/outputNames";
import { folderSink, pathInFolder } from "./folderSink";
import { counted } from "./texts";

describe("pathInFolder", () => {
  test.each([
    ["/home/me/out", "a.pdf", "/home/me/out/a.pdf"],
    ["/home/me/out/", "a.pdf", "/home/me/out/a.pdf"],
    ["/", "a.pdf", "/a.pdf"],
    ["C:\\Users\\me\\", "a.pdf", "C:\\Users\\me/a.pdf"],
  ])("%j + %j gives %j", (folder, name, expected) => {
    expect(pathInFolder(folder, name)).toBe(expected);
  });
});

describe("folderSink over a real folder", () => {
  let dir = "";
  afterEach(() => rm(dir, { recursive: true, force: true }));

  // The host's two commands, done by Node on the temp folder.
  const host = {
    writeBytes: (file: string, bytes: Uint8Array) => writeFile(file, bytes),
    pathExists: (file: string) =>
      access(file).then(
        () => true,
        () => false,
      ),
  };

  test("a name already in the folder is taken, so the run writes beside it instead of over it", async () => {
    dir = await mkdtemp(path.join(os.tmpdir(), "quillet-sink-"));
    await writeFile(path.join(dir, "report (1) p1.pdf"), "kept");
    const sink = folderSink(dir, host);
    const name = await new OutputNamer(sink.folderHas).claim("report (1) p1.pdf");
    await sink.writeOutput(name, new Uint8Array([37, 80, 68, 70]));
    expect(name).toBe("report (1) p1 (2).pdf");
    expect((await readdir(dir)).sort()).toEqual(["report (1) p1 (2).pdf", "report (1) p1.pdf"]);
    expect(await readFile(path.join(dir, "report (1) p1.pdf"), "utf8")).toBe("kept");
  });
});

describe("counted", () => {
  test.each([
    [0, "files"],
    [1, "file"],
    [2, "files"],
  ])("%i %s", (n, noun) => {
    expect(counted(n, "file")).toBe(`${n} ${noun}`);
  });
});
