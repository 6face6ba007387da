// A conversion run from the button to the saved or opened result, with the service's calls,
// the save dialog and the system's opener played by recorders.
import { describe, expect, it, vi } from "vitest";
import { findTool } from "../../workspace/catalogue/lookup";
import { SignInRequiredError, UserFacingError } from "../../workspace/errors";
import type { ConversionCalls } from "./conversion-calls";
import { PROTECT_NEEDS_PASSWORD } from "./conversion-texts";
import { isIdempotencyKey } from "./idempotency";
import { runDockConversion, runOfficeConversion, SAVE_FAILED, type DockRunDeps } from "./conversion-runs";
import { UPLOAD_LIMIT_BYTES } from "./upload-size";

const RESULT = new Uint8Array([7, 7, 7]);
const DOC = { bytes: new TextEncoder().encode("%PDF-1.7 document"), name: "Annual Report.PDF" };

function recorder(overrides: Partial<ConversionCalls> = {}, save: DockRunDeps["saveBytesAs"] = async () => "/out/file") {
  const sent: string[] = [];
  const calls: ConversionCalls = {
    uploadSync: async (endpoint, _file, key) => (sent.push(`sync ${endpoint} ${isIdempotencyKey(key)}`), RESULT),
    uploadWithPassword: async (endpoint, file, password) => (sent.push(`password ${endpoint} ${file.name} "${password}"`), RESULT),
    createJob: async (job, file) => (sent.push(`job ${job} ${file.name} ${file.type}`), "id1"),
    jobStatus: async () => ({ status: "finished", error: "" }),
    jobResult: async (id, job) => (sent.push(`result ${id} ${job}`), RESULT),
    ...overrides,
  };
  const saved: [number, string, string][] = [];
  const opened: string[] = [];
  const deps: DockRunDeps = {
    calls,
    saveBytesAs: async (bytes, name, ext) => {
      saved.push([bytes.length, name, ext]);
      return save(bytes, name, ext);
    },
    openWithDefaultApp: async (path) => void opened.push(path),
    wait: async () => undefined,
  };
  return { deps, sent, saved, opened };
}

const tool = (id: string) => findTool(id)!;

describe("a run in the dock", () => {
  it.each([
    ["pdf-to-word", "Annual Report.docx", "docx", ["job pdf-to-word Annual Report.PDF application/pdf", "result id1 pdf-to-word"]],
    ["ocr-pdf", "Annual Report.pdf", "pdf", ["job ocr-pdf Annual Report.PDF application/pdf", "result id1 ocr-pdf"]],
    ["pdf-to-jpg", "Annual Report.zip", "zip", ["job pdf-to-jpg Annual Report.PDF application/pdf", "result id1 pdf-to-jpg"]],
    ["protect-pdf", "Annual Report.pdf", "pdf", ['password /convert/protect Annual Report.PDF "pw"']],
    ["unlock-pdf", "Annual Report.pdf", "pdf", ['password /convert/unlock Annual Report.PDF "pw"']],
  ])("%s proposes %s, saves, and opens the saved file", async (id, proposed, ext, sent) => {
    const run = recorder();
    const outcome = await runDockConversion(run.deps, tool(id), DOC, "pw", () => undefined);
    expect(outcome).toEqual({ kind: "saved", path: "/out/file" });
    expect(run.sent).toEqual(sent);
    expect(run.saved).toEqual([[RESULT.length, proposed, ext]]);
    expect(run.opened).toEqual(["/out/file"]);
  });

  it("protect with an empty password sends nothing", async () => {
    const run = recorder();
    expect(await runDockConversion(run.deps, tool("protect-pdf"), DOC, "", () => undefined)).toEqual({ kind: "error", text: PROTECT_NEEDS_PASSWORD });
    expect([run.sent, run.saved]).toEqual([[], []]);
  });

  it("unlock with an empty password still asks the service", async () => {
    const run = recorder();
    await runDockConversion(run.deps, tool("unlock-pdf"), DOC, "", () => undefined);
    expect(run.sent).toEqual(['password /convert/unlock Annual Report.PDF ""']);
  });

  it("a cancelled save dialog leaves no result and opens nothing", async () => {
    const run = recorder({}, async () => null);
    expect(await runDockConversion(run.deps, tool("pdf-to-text"), DOC, "", () => undefined)).toEqual({ kind: "cancelled" });
    expect(run.opened).toEqual([]);
  });

  it("a failure to open the saved file is ignored", async () => {
    const run = recorder();
    run.deps.openWithDefaultApp = async () => Promise.reject("Could not open the file.");
    const quiet = vi.spyOn(console, "error").mockImplementation(() => undefined);
    expect(await runDockConversion(run.deps, tool("pdf-to-text"), DOC, "", () => undefined)).toEqual({ kind: "saved", path: "/out/file" });
    await new Promise((resolve) => setTimeout(resolve, 0));
    expect(quiet).toHaveBeenCalled();
    quiet.mockRestore();
  });

  it.each<[string, Partial<ConversionCalls>, DockRunDeps["saveBytesAs"] | undefined, unknown]>([
    ["a refused sign-in", { createJob: async () => Promise.reject(new SignInRequiredError()) }, undefined, { kind: "sign-in" }],
    ["the service's sentence", { createJob: async () => Promise.reject(new UserFacingError("Unknown job.")) }, undefined, { kind: "error", text: "Unknown job." }],
    ["a failure without words", { createJob: async () => Promise.reject(new Error("")) }, undefined, { kind: "error", text: "Something went wrong." }],
    ["the host's sentence when writing fails", {}, async () => Promise.reject("Could not save the file: the disk is full."), { kind: "error", text: "Could not save the file: the disk is full." }],
    ["a writing failure without words", {}, async () => Promise.reject({}), { kind: "error", text: SAVE_FAILED }],
  ])("%s", async (_label, calls, save, outcome) => {
    const run = recorder(calls, save);
    expect(await runDockConversion(run.deps, tool("pdf-to-word"), DOC, "", () => undefined)).toEqual(outcome);
    expect(run.opened).toEqual([]);
  });

  it("a document above the upload limit is refused before anything is sent", async () => {
    const run = recorder();
    const big = { name: "big.pdf", bytes: new Uint8Array(UPLOAD_LIMIT_BYTES + 1) };
    const outcome = await runDockConversion(run.deps, tool("ocr-pdf"), big, "", () => undefined);
    expect(outcome).toMatchObject({ kind: "error", text: expect.stringContaining("too large") });
    expect(run.sent).toEqual([]);
  });
});

describe("an Office conversion on the page", () => {
  const docx = (name: string, size = 3) => new File([new Uint8Array(size)], name);

  it.each([
    ["a.b.docx", "word-to-pdf", "a.b.pdf"],
    ["Budget.xlsx", "excel-to-pdf", "Budget.pdf"],
    ["deck.PPTX", "powerpoint-to-pdf", "deck.pdf"],
  ])("%s opens as a new document named %s", async (name, id, opened) => {
    const run = recorder();
    const files: File[] = [];
    const outcome = await runOfficeConversion({ calls: run.deps.calls, openFile: async (file) => void files.push(file) }, tool(id), docx(name));
    expect(outcome).toEqual({ kind: "opened" });
    expect(run.sent).toEqual(["sync /convert/office-to-pdf true"]);
    expect(files.map((file) => [file.name, file.type, file.size])).toEqual([[opened, "application/pdf", RESULT.length]]);
  });

  it.each([
    ["a refused sign-in", new SignInRequiredError(), { kind: "sign-in" }],
    ["a password-protected file", new UserFacingError("This Office file is password-protected."), { kind: "error", text: "This Office file is password-protected." }],
  ])("%s opens nothing", async (_label, failure, outcome) => {
    const run = recorder({ uploadSync: async () => Promise.reject(failure) });
    const openFile = vi.fn(async () => undefined);
    expect(await runOfficeConversion({ calls: run.deps.calls, openFile }, tool("word-to-pdf"), docx("a.docx"))).toEqual(outcome);
    expect(openFile).not.toHaveBeenCalled();
  });

  it("an empty file is refused before anything is sent", async () => {
    const run = recorder();
    const outcome = await runOfficeConversion({ calls: run.deps.calls, openFile: async () => undefined }, tool("word-to-pdf"), docx("a.docx", 0));
    expect(outcome).toMatchObject({ kind: "error" });
    expect(run.sent).toEqual([]);
  });
});
