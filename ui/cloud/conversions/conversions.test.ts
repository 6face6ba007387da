// The client rules of the cloud conversions: the three kinds of call over real HTTP, the
// polling of a queued job and what the run button says meanwhile, keys, names and sizes.
import { afterAll, beforeAll, beforeEach, describe, expect, it } from "vitest";
import { SignInRequiredError } from "../../workspace/errors";
import { createApiClient } from "../api-client";
import { memoryTokenHost } from "../testing/memory-token-host";
import { startScriptedService, type ScriptedAnswer, type ScriptedService, type SeenRequest } from "../testing/scripted-service";
import { createTokenStore } from "../token-store";
import { createConversionCalls } from "./conversion-calls";
import { JOB_FAILED, JOB_RESULT_FAILED, JOB_START_FAILED, JOB_STATUS_FAILED, JOB_TOO_LONG, SYNC_FAILED } from "./conversion-texts";
import { isIdempotencyKey, newIdempotencyKey } from "./idempotency";
import { progressText, type ConversionProgress } from "./progress";
import { POLL_INTERVAL_MS, POLL_LIMIT, runQueuedJob } from "./queued-job";
import { officeFilterOf, officePdfName, officePickerLabel, resultFileName } from "./result-names";
import { EMPTY_UPLOAD, UPLOAD_LIMIT_BYTES, uploadSizeProblem } from "./upload-size";

const RESULT = new Uint8Array([0x50, 0x4b, 3, 4, 1, 2, 3]);
const pdf = (name = "report.pdf") => new File([new TextEncoder().encode("%PDF-1.7\n%%EOF\n")], name, { type: "application/pdf" });

let service: ScriptedService;
beforeAll(async () => {
  service = await startScriptedService();
});
afterAll(() => service.close());
beforeEach(() => {
  service.seen.length = 0;
});

function callsWithToken(token: string | null = "tok") {
  const client = createApiClient({
    apiBaseUrl: async () => service.apiBaseUrl,
    tokens: createTokenStore(memoryTokenHost(token), () => undefined),
    isOnline: () => true,
  });
  return createConversionCalls(client);
}

describe("run button text", () => {
  it.each<[ConversionProgress | null, string]>([
    ["uploading", "Uploading…"],
    ["queued", "Queued…"],
    ["converting", "Converting…"],
    [null, "Working…"],
  ])("%s reads %s", (progress, text) => {
    expect(progressText(progress)).toBe(text);
  });
});

/**
 * A job service: the create answer, then one status word per poll, then the result. Records
 * the client's progress at the moment each status read arrives, as the button showed it.
 */
function scriptJob(options: {
  create?: ScriptedAnswer;
  statuses?: ScriptedAnswer[];
  result?: ScriptedAnswer;
  current: () => ConversionProgress | null;
}) {
  const shownAtPoll: (ConversionProgress | null)[] = [];
  let polls = 0;
  service.answer((request: SeenRequest) => {
    if (request.method === "POST") return options.create ?? { status: 200, json: { jobId: "job 1/x" } };
    if (request.path.includes("/result")) return options.result ?? { status: 200, bytes: RESULT };
    shownAtPoll.push(options.current());
    const statuses = options.statuses ?? [];
    return statuses[Math.min(polls++, statuses.length - 1)] ?? { status: 200, json: { status: "queued" } };
  });
  return shownAtPoll;
}

const status = (word: string, error?: string): ScriptedAnswer => ({ status: 200, json: error === undefined ? { status: word } : { status: word, error } });

async function runJob(script: Omit<Parameters<typeof scriptJob>[0], "current">) {
  let current: ConversionProgress | null = null;
  const reported: ConversionProgress[] = [];
  const waits: number[] = [];
  const shownAtPoll = scriptJob({ ...script, current: () => current });
  const outcome = await runQueuedJob(
    { calls: callsWithToken(), wait: async (ms) => void waits.push(ms) },
    "pdf-to-word",
    pdf(),
    (progress) => {
      current = progress;
      reported.push(progress);
    },
  ).then(
    (bytes) => ({ bytes }),
    (error: Error) => ({ error }),
  );
  return { outcome, reported, shownAtPoll, waits, paths: service.seen.map((r) => `${r.method} ${r.path}`) };
}

describe("a queued job", () => {
  it("shows Queued… for three polls of another word, Converting… from the fourth, and downloads the result once", async () => {
    const run = await runJob({ statuses: [status("queued"), status("waiting"), status("queued"), status("started"), status("finished")] });
    expect(run.outcome).toEqual({ bytes: RESULT });
    expect(run.shownAtPoll).toEqual(["queued", "queued", "queued", "queued", "converting"]);
    expect(run.reported).toEqual(["uploading", "queued", "converting"]);
    expect(run.waits).toEqual(Array(5).fill(POLL_INTERVAL_MS));
    const id = encodeURIComponent("job 1/x");
    expect(run.paths).toEqual([
      "POST /convert/jobs/pdf-to-word",
      ...Array(5).fill(`GET /convert/jobs/${id}`),
      `GET /convert/jobs/${id}/result?tool=pdf-to-word`,
    ]);
  });

  it("uploads the document as the file field, named as the document and typed as a PDF", async () => {
    await runJob({ statuses: [status("finished")] });
    const file = service.seen[0].fields.file;
    expect(file).toMatchObject({ name: "report.pdf", type: "application/pdf" });
    expect(service.seen[0].headers.authorization).toBe("Bearer tok");
    expect(service.seen[0].headers["idempotency-key"]).toBeUndefined();
  });

  it.each<[string, Parameters<typeof runJob>[0], string, number]>([
    ["a failed job with an empty error", { statuses: [status("failed", "")] }, JOB_FAILED, 1],
    ["a failed job without an error", { statuses: [status("failed")] }, JOB_FAILED, 1],
    ["a failed job with the service's sentence", { statuses: [status("started"), status("failed", "This file is password-protected.")] }, "This file is password-protected.", 2],
    ["a create reply without jobId", { create: { status: 200, json: { id: "x" } } }, JOB_START_FAILED, 0],
    ["a create reply that is not JSON", { create: { status: 200, text: "ok" } }, JOB_START_FAILED, 0],
    ["a create refusal with a message", { create: { status: 400, json: { message: "Unknown job." } } }, "Unknown job.", 0],
    ["a create refusal without one", { create: { status: 503, text: "busy" } }, JOB_START_FAILED, 0],
    ["a failed status read (no retry)", { statuses: [status("queued"), { status: 500, json: { message: "x" } }] }, JOB_STATUS_FAILED, 2],
    ["a status read answered 401", { statuses: [{ status: 401, json: { message: "Sign in." } }] }, JOB_STATUS_FAILED, 1],
    ["a status reply that is not JSON", { statuses: [{ status: 200, text: "<html>" }] }, JOB_STATUS_FAILED, 1],
    ["a result refusal with a message", { statuses: [status("finished")], result: { status: 404, json: { message: "Not found." } } }, "Not found.", 1],
    ["a result refusal without one", { statuses: [status("finished")], result: { status: 500, text: "" } }, JOB_RESULT_FAILED, 1],
  ])("%s ends with its sentence", async (_label, script, sentence, polls) => {
    const run = await runJob(script);
    expect(run.outcome).toEqual({ error: expect.objectContaining({ message: sentence }) });
    expect(run.shownAtPoll.length).toBe(polls);
  });

  it("a create refusal with 401 asks for sign-in and polls nothing", async () => {
    const run = await runJob({ create: { status: 401, json: { message: "Sign in." } } });
    expect("error" in run.outcome && run.outcome.error).toBeInstanceOf(SignInRequiredError);
    expect(run.paths).toEqual(["POST /convert/jobs/pdf-to-word"]);
  });

  it("gives up after the last poll with the sentence that invites a new run", async () => {
    // Eight hundred polls in memory: the HTTP side of polling is covered above.
    let polls = 0;
    let downloads = 0;
    const calls = {
      createJob: async () => "j",
      jobStatus: async () => (polls++, { status: "started", error: "" }),
      jobResult: async () => (downloads++, RESULT),
    };
    const attempt = runQueuedJob({ calls, wait: async () => undefined }, "ocr-pdf", pdf(), () => undefined);
    await expect(attempt).rejects.toThrow(JOB_TOO_LONG);
    expect([polls, downloads]).toEqual([POLL_LIMIT, 0]);
  });
});

describe("synchronous uploads", () => {
  it("sends a new lower-case version-4 key with every Office run, and the picked file as it is", async () => {
    service.answer(() => ({ status: 200, bytes: RESULT, type: "application/pdf" }));
    const calls = callsWithToken();
    const docx = new File([new Uint8Array([1, 2, 3])], "a.b.docx", {
      type: "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
    });
    const first = await calls.uploadSync("/convert/office-to-pdf", docx, newIdempotencyKey());
    await calls.uploadSync("/convert/office-to-pdf", docx, newIdempotencyKey());
    expect(first).toEqual(RESULT);
    const keys = service.seen.map((request) => request.headers["idempotency-key"] ?? "");
    expect(keys.every(isIdempotencyKey)).toBe(true);
    expect(new Set(keys).size).toBe(2);
    expect(service.seen[0]).toMatchObject({ method: "POST", path: "/convert/office-to-pdf" });
    expect(service.seen[0].fields.file).toMatchObject({ name: "a.b.docx", type: docx.type, bytes: new Uint8Array([1, 2, 3]) });
  });

  it.each([
    ["a password", "s3cret"],
    ["an empty password", ""],
  ])("sends the password field with %s and no key", async (_label, password) => {
    service.answer(() => ({ status: 200, bytes: RESULT }));
    await callsWithToken().uploadWithPassword("/convert/unlock", pdf(), password);
    expect(service.seen[0].fields.password).toBe(password);
    expect(service.seen[0].headers["idempotency-key"]).toBeUndefined();
  });

  it.each<[string, ScriptedAnswer, string | typeof SignInRequiredError]>([
    ["401", { status: 401, json: { message: "Please sign in." } }, SignInRequiredError],
    ["a refusal with a message", { status: 400, json: { message: "The password is not correct." } }, "The password is not correct."],
    ["a refusal with a list of messages", { status: 400, json: { message: ["First.", "Second."] } }, "First."],
    ["a refusal without a message", { status: 500, text: "boom" }, SYNC_FAILED],
  ])("turns %s into its failure", async (_label, reply, expected) => {
    service.answer(() => reply);
    const calls = callsWithToken();
    for (const attempt of [calls.uploadSync("/convert/office-to-pdf", pdf(), newIdempotencyKey()), calls.uploadWithPassword("/convert/protect", pdf(), "x")]) {
      if (typeof expected === "string") await expect(attempt).rejects.toThrow(expected);
      else await expect(attempt).rejects.toBeInstanceOf(expected);
    }
  });
});

describe("idempotency keys", () => {
  it.each([
    ["a random UUID in capitals, given in lower case", () => "0F8FAD5B-D9CB-469F-A165-70867728950E", "0f8fad5b-d9cb-469f-a165-70867728950e"],
    ["a version-1 UUID, refused", () => "0f8fad5b-d9cb-169f-a165-70867728950e", null],
    ["no UUID at all, refused", () => "abc", null],
  ])("%s", (_label, source, expected) => {
    if (expected === null) expect(() => newIdempotencyKey(source)).toThrow();
    else expect(newIdempotencyKey(source)).toBe(expected);
  });
});

describe("names", () => {
  it.each([
    ["report.pdf", "docx", "report.docx"],
    ["REPORT.PDF", "docx", "REPORT.docx"],
    ["scan.Pdf", "pdf", "scan.pdf"],
    ["notes.pdf.pdf", "txt", "notes.pdf.txt"],
    ["no extension", "zip", "no extension.zip"],
    ["pdf", "txt", "pdf.txt"],
  ])("a result of %s as .%s is proposed as %s", (name, ext, proposed) => {
    expect(resultFileName(name, ext)).toBe(proposed);
  });

  it.each([
    ["a.b.docx", "a.b.pdf"],
    ["Budget.XLSX", "Budget.pdf"],
    ["slides.pptx", "slides.pdf"],
    ["noext", "noext.pdf"],
    [".docx", ".docx.pdf"],
  ])("an Office file %s opens as %s", (name, opened) => {
    expect(officePdfName(name)).toBe(opened);
  });

  it.each([
    ["word-to-pdf", "Word", "docx"],
    ["excel-to-pdf", "Excel", "xlsx"],
    ["powerpoint-to-pdf", "PowerPoint", "pptx"],
  ])("%s picks %s files (.%s)", (toolId, name, ext) => {
    const filter = officeFilterOf(toolId)!;
    expect(filter).toEqual({ name, extensions: [ext] });
    expect(officePickerLabel(filter)).toBe(`Choose a ${name} file`);
  });

  it("no other tool has an Office filter", () => {
    expect(officeFilterOf("pdf-to-word")).toBeNull();
    expect(officeFilterOf("toString")).toBeNull();
  });
});

describe("upload sizes", () => {
  it.each([
    [0, EMPTY_UPLOAD],
    [1, null],
    [UPLOAD_LIMIT_BYTES, null],
    [UPLOAD_LIMIT_BYTES + 1, "This file is too large for the Quillet cloud: the limit is 100 MB."],
  ])("%d bytes: %s", (size, problem) => {
    expect(uploadSizeProblem(size)).toBe(problem);
  });
});
