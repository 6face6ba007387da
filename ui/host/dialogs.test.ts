import { afterEach, describe, expect, it } from "vitest";
import { openDialog, pickFiles, pickFolder, pickPdfPath, saveBlobAs, saveBytesAs, saveDialog } from "./dialogs";
import { createFakeTransport, type FakeTransport } from "./testing/fake-transport";
import { setHostTransport } from "./transport";

function hostWith(dialogAnswer: unknown, files: Record<string, Uint8Array | string> = {}): FakeTransport {
  const fake = createFakeTransport({
    "shell.open_dialog": () => dialogAnswer,
    "shell.save_dialog": () => dialogAnswer,
    read_file: ({ path }) => {
      const content = files[path as string];
      if (content === undefined) throw "Could not read the file.";
      return typeof content === "string" ? content : content.slice().buffer;
    },
    write_file: () => null,
  });
  setHostTransport(fake);
  return fake;
}

afterEach(() => setHostTransport(null));

describe("openDialog and saveDialog", () => {
  it("freezes the caller's options and sends every option", async () => {
    const fake = hostWith("/tmp/a.pdf");
    const options = { multiple: true, filters: [{ name: "PDF", extensions: ["pdf"] }], defaultPath: "/tmp" };
    await openDialog(options);
    expect(Object.isFrozen(options)).toBe(true);
    expect(fake.calls[0]).toEqual({
      command: "shell.open_dialog",
      args: { multiple: true, directory: false, filters: [{ name: "PDF", extensions: ["pdf"] }], defaultPath: "/tmp" },
    });
    expect(Object.isFrozen(fake.calls[0].args)).toBe(true);
  });

  it.each([
    ["a path", "/x/a.pdf", "/x/a.pdf"],
    ["a list of paths", ["/x/a.pdf", "/x/b.pdf"], ["/x/a.pdf", "/x/b.pdf"]],
    ["cancel", null, null],
    ["an answer of the wrong shape", { path: "/x" }, null],
  ])("gives %s from the open dialog", async (_label, answer, expected) => {
    hostWith(answer);
    expect(await openDialog({})).toEqual(expected);
  });

  it("gives null from the save dialog when it is cancelled", async () => {
    hostWith(null);
    expect(await saveDialog({ defaultPath: "a.pdf" })).toBeNull();
  });
});

describe("pickPdfPath and pickFolder", () => {
  it("asks for one PDF", async () => {
    const fake = hostWith("/docs/Report.PDF");
    expect(await pickPdfPath()).toBe("/docs/Report.PDF");
    expect(fake.calls[0].args).toEqual({ multiple: false, directory: false, filters: [{ name: "PDF", extensions: ["pdf"] }] });
  });

  it.each([[null], [["/a.pdf", "/b.pdf"]], [42]])("gives null for the answer %j", async (answer) => {
    hostWith(answer);
    expect(await pickPdfPath()).toBeNull();
  });

  it("asks for a folder, single selection", async () => {
    const fake = hostWith("/home/me/out");
    expect(await pickFolder()).toBe("/home/me/out");
    expect(fake.calls[0].args).toMatchObject({ directory: true, multiple: false });
  });
});

describe("pickFiles", () => {
  const png = new Uint8Array([0x89, 0x50, 0x4e, 0x47]);
  const pdf = new TextEncoder().encode("%PDF-1.7\n");

  it.each([
    ["pdf", [{ name: "PDF", extensions: ["pdf"] }]],
    ["image", [{ name: "Images", extensions: ["png", "jpg", "jpeg", "webp"] }]],
    [{ name: "Word", extensions: ["docx"] }, [{ name: "Word", extensions: ["docx"] }]],
    [undefined, []],
  ] as const)("filter %j shows %j", async (filter, filters) => {
    const fake = hostWith(null);
    await pickFiles({ filter: filter as never });
    expect(fake.calls[0].args).toMatchObject({ filters });
  });

  it("gives an empty list, not null, when cancelled", async () => {
    hostWith(null);
    expect(await pickFiles({ filter: "image", multiple: true })).toEqual([]);
  });

  it("takes multiple as a boolean", async () => {
    const fake = hostWith(null);
    await pickFiles({ multiple: "yes" as unknown as boolean });
    expect(fake.calls[0].args).toMatchObject({ multiple: true });
  });

  it("reads every chosen file and keeps the dialog's order, names and types", async () => {
    const fake = hostWith(["/in/b.png", "C:\\in\\a.pdf"], { "/in/b.png": png, "C:\\in\\a.pdf": pdf });
    const files = await pickFiles({ multiple: true });
    expect(files.map((file) => [file.name, file.type])).toEqual([
      ["b.png", "image/png"],
      ["a.pdf", "application/pdf"],
    ]);
    expect(new Uint8Array(await files[0].arrayBuffer())).toEqual(png);
    expect(new Uint8Array(await files[1].arrayBuffer())).toEqual(pdf);
    expect(fake.commands()).toEqual(["shell.open_dialog", "read_file", "read_file"]);
  });

  it("wraps a single path answer in a list", async () => {
    hostWith("/in/b.png", { "/in/b.png": png });
    expect((await pickFiles({ filter: "image" })).map((file) => file.name)).toEqual(["b.png"]);
  });

  it("fails as a whole with the command's error when one read fails", async () => {
    hostWith(["/in/b.png", "/in/gone.png"], { "/in/b.png": png });
    await expect(pickFiles({ multiple: true })).rejects.toBe("Could not read the file.");
  });
});

describe("saveBytesAs and saveBlobAs", () => {
  const bytes = new Uint8Array([0, 1, 127, 128, 255]);

  it("proposes the name unchanged with one filter named after the extension", async () => {
    const fake = hostWith("/out/report.pdf.docx");
    expect(await saveBytesAs(bytes, "report.pdf", "docx")).toBe("/out/report.pdf.docx");
    expect(fake.calls[0]).toEqual({
      command: "shell.save_dialog",
      args: { defaultPath: "report.pdf", filters: [{ name: "DOCX", extensions: ["docx"] }] },
    });
    expect(fake.calls[1]).toEqual({ command: "write_file", args: { path: "/out/report.pdf.docx" }, bytes });
  });

  it("uses the PDF filter by default", async () => {
    const fake = hostWith("/out/a.pdf");
    await saveBytesAs(bytes, "a.pdf");
    expect(fake.calls[0].args).toMatchObject({ filters: [{ name: "PDF", extensions: ["pdf"] }] });
  });

  it("writes nothing and gives null when cancelled", async () => {
    const fake = hostWith(null);
    expect(await saveBytesAs(bytes, "a.pdf")).toBeNull();
    expect(fake.commands()).toEqual(["shell.save_dialog"]);
  });

  it("passes the write error on to the caller", async () => {
    const fake = hostWith("/read-only/a.pdf");
    fake.on({
      write_file: () => {
        throw "Could not save the file.";
      },
    });
    await expect(saveBytesAs(bytes, "a.pdf")).rejects.toBe("Could not save the file.");
  });

  it("reads a blob's bytes before saving them", async () => {
    const fake = hostWith("/out/notes.txt");
    await saveBlobAs(new Blob([bytes]), "notes.txt", "txt");
    expect(fake.calls[1].bytes).toEqual(bytes);
    expect(fake.calls[0].args).toMatchObject({ filters: [{ name: "TXT", extensions: ["txt"] }] });
  });
});
