import { afterEach, describe, expect, it } from "vitest";
import { fileNameOf, pathExists, pdfFile, readFile, readFileAsFile, writeBytes } from "./files";
import { mimeTypeOf } from "./mime";
import { createFakeTransport } from "./testing/fake-transport";
import { setHostTransport } from "./transport";

afterEach(() => setHostTransport(null));

describe("fileNameOf", () => {
  it.each([
    ["/home/me/a.pdf", "a.pdf"],
    ["C:\\Users\\me\\b.PDF", "b.PDF"],
    ["mixed/dir\\c.pdf", "c.pdf"],
    ["plain.pdf", "plain.pdf"],
    ["/home/me/", "/home/me/"],
    ["", ""],
    // Bytes of a name that are not UTF-8 come from the host escaped; they show as U+FFFD.
    ["/srv/R\u0000e9sum\u0000E9.pdf", "R\uFFFDsum\uFFFD.pdf"],
    ["/srv/Archiv \u0000c4rger/", "/srv/Archiv \uFFFDrger/"],
    ["/srv/caf\u00e9 \u0000zz.pdf", "caf\u00e9 \u0000zz.pdf"],
  ])("%j → %j", (path, name) => {
    expect(fileNameOf(path)).toBe(name);
  });
});

describe("mimeTypeOf", () => {
  it.each([
    ["a.pdf", "application/pdf"],
    ["A.PDF", "application/pdf"],
    ["photo.JPG", "image/jpeg"],
    ["photo.jpeg", "image/jpeg"],
    ["p.png", "image/png"],
    ["p.webp", "image/webp"],
    ["d.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"],
    ["s.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"],
    ["p.pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation"],
    ["archive.tar.gz", "application/octet-stream"],
    ["no-extension", "application/octet-stream"],
    ["trailing.", "application/octet-stream"],
    ["x.constructor", "application/octet-stream"],
    ["x.__proto__", "application/octet-stream"],
  ])("%j → %s", (name, type) => {
    expect(mimeTypeOf(name)).toBe(type);
  });
});

describe("reading and writing by path", () => {
  it("turns the host's raw bytes into a Uint8Array", async () => {
    setHostTransport(createFakeTransport({ read_file: () => new Uint8Array([1, 2, 3]).buffer }));
    expect(await readFile("/a.pdf")).toEqual(new Uint8Array([1, 2, 3]));
  });

  it("accepts the plain JSON form of bytes and refuses anything else", async () => {
    setHostTransport(createFakeTransport({ read_file: ({ path }) => (path === "/ok" ? [0, 255] : [0, 256]) }));
    expect(await readFile("/ok")).toEqual(new Uint8Array([0, 255]));
    await expect(readFile("/bad")).rejects.toBe("Could not read the file.");
  });

  it("names the file after the path and types it by extension", async () => {
    setHostTransport(createFakeTransport({ read_file: () => new TextEncoder().encode("%PDF").buffer }));
    const file = await readFileAsFile("/scans/Invoice.PDF");
    expect([file.name, file.type, await file.text()]).toEqual(["Invoice.PDF", "application/pdf", "%PDF"]);
  });

  it("sends a path in the host's escaped form back unchanged and shows its name readably", async () => {
    const latin1 = "/srv/Archiv \u0000c4rger/R\u0000e9sum\u0000e9.pdf";
    const fake = createFakeTransport({ read_file: () => new Uint8Array([37]).buffer, write_file: () => null });
    setHostTransport(fake);
    const file = await readFileAsFile(latin1);
    await writeBytes(latin1, new Uint8Array([1]));
    expect([file.name, file.type]).toEqual(["R\uFFFDsum\uFFFD.pdf", "application/pdf"]);
    expect(fake.calls.map((call) => call.args.path)).toEqual([latin1, latin1]);
  });

  it("makes PDF file objects", async () => {
    const file = pdfFile(new Uint8Array([37, 80, 68, 70]), "x.bin");
    expect([file.name, file.type, file.size]).toEqual(["x.bin", "application/pdf", 4]);
  });

  it("sends write_file with the path and the raw bytes", async () => {
    const fake = createFakeTransport({ write_file: () => null });
    setHostTransport(fake);
    await writeBytes("/out/a.pdf", new Uint8Array([9, 8, 7]));
    expect(fake.calls).toEqual([{ command: "write_file", args: { path: "/out/a.pdf" }, bytes: new Uint8Array([9, 8, 7]) }]);
  });

  it.each([
    ["a file or folder", () => true, true],
    ["nothing there", () => false, false],
    ["an answer that is not a boolean", () => "yes", false],
    ["a failed call", () => { throw "Arguments for command path_exists must be one JSON object."; }, false],
  ])("path_exists: %s gives %j", async (_case, answer, expected) => {
    const fake = createFakeTransport({ path_exists: answer });
    setHostTransport(fake);
    expect(await pathExists("/out/a.pdf")).toBe(expected);
    expect(fake.calls).toEqual([{ command: "path_exists", args: { path: "/out/a.pdf" } }]);
  });
});
