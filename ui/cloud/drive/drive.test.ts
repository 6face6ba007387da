// The Drive's rules on listings, and its two calls against the real service with real uploads.
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { createApiClient } from "../api-client";
import { createSessionCalls } from "../session";
import { memoryTokenHost } from "../testing/memory-token-host";
import { SERVICE_SKIP_NOTE, serviceBuilt, startService, type RunningService } from "../../testing/quillet-service.mjs";
import { createTokenStore } from "../token-store";
import { drivePdfs, fetchDriveFile, recentDriveFiles } from "./drive";

const entry = (id: string, name: string, mimeType = "application/pdf", size = 10) => ({ id, name, mimeType, size });

describe("which listed files the home screen keeps", () => {
  it("keeps the first 24 PDFs of 30 PDFs and 5 pictures, in the service's order", () => {
    const files = [
      ...Array.from({ length: 5 }, (_, i) => entry(`img${i}`, `photo${i}.jpg`, "image/jpeg")),
      ...Array.from({ length: 30 }, (_, i) => entry(`pdf${i}`, `file${i}.pdf`)),
    ];
    const kept = drivePdfs({ files });
    expect(kept.map((file) => file.id)).toEqual(Array.from({ length: 24 }, (_, i) => `pdf${i}`));
  });

  it.each([
    ["a PDF name with another media type", entry("1", "REPORT.PDF", "application/octet-stream"), true],
    ["another name with the PDF media type", entry("2", "notes.txt"), true],
    ["neither", entry("3", "notes.txt", "text/plain"), false],
    ["no id", { name: "a.pdf", mimeType: "application/pdf", size: 1 }, false],
    ["not an object", "a.pdf", false],
  ])("%s", (_label, file, kept) => {
    expect(drivePdfs({ files: [file] }).length).toBe(kept ? 1 : 0);
  });

  it.each([["no files", {}], ["files that are not a list", { files: "x" }], ["a body that is not an object", null]])(
    "gives an empty list for %s",
    (_label, listing) => {
      expect(drivePdfs(listing)).toEqual([]);
    },
  );
});

function tinyPdf(label: string): Uint8Array {
  return new TextEncoder().encode(`%PDF-1.4\n% ${label}\n1 0 obj << /Type /Catalog >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n`);
}

if (!serviceBuilt) console.warn(`drive: ${SERVICE_SKIP_NOTE}`);

describe.skipIf(!serviceBuilt)("the Drive against the service", () => {
  let service: RunningService;
  const password = "correct horse battery";

  beforeAll(async () => {
    service = await startService();
    service.addUser("ada@example.com", password);
    service.addUser("eve@example.com", password);
  }, 30_000);

  afterAll(async () => {
    await service?.stop();
  });

  async function signedInClient(email: string) {
    const host = memoryTokenHost();
    const client = createApiClient({
      apiBaseUrl: async () => service.apiBaseUrl,
      tokens: createTokenStore(host, () => undefined),
      isOnline: () => true,
    });
    await createSessionCalls(client).login(email, password);
    return { client, token: host.stored ?? "" };
  }

  async function upload(token: string, name: string, bytes: Uint8Array) {
    const form = new FormData();
    form.append("file", new Blob([bytes as Uint8Array<ArrayBuffer>], { type: "application/pdf" }), name);
    const answer = await fetch(`${service.apiBaseUrl}/storage/files`, { method: "POST", headers: { Authorization: `Bearer ${token}` }, body: form });
    expect(answer.ok).toBe(true);
  }

  it("lists the newest uploads and opens one through its signed link, without the session token", async () => {
    const { client, token } = await signedInClient("ada@example.com");
    await upload(token, "first.pdf", tinyPdf("first"));
    await upload(token, "second.pdf", tinyPdf("second"));
    const listed = await recentDriveFiles(client);
    expect(listed.map((file) => file.name)).toEqual(["second.pdf", "first.pdf"]);

    const seen: (string | null)[] = [];
    const plainFetch: typeof fetch = (input, init) => {
      seen.push(new Headers(init?.headers).get("Authorization"));
      return fetch(input, init);
    };
    const first = listed[1];
    if (!first) throw new Error("nothing listed");
    const file = await fetchDriveFile(client, first, plainFetch);
    expect([file.name, file.type]).toEqual(["first.pdf", "application/pdf"]);
    expect(new Uint8Array(await file.arrayBuffer())).toEqual(tinyPdf("first"));
    expect(seen).toEqual([null]);
  });

  it.each([
    ["another account's file", "ada-file", "File not found."],
    // Encoded, the id stays one path segment and never reaches another endpoint.
    ["an id that tries to climb out of its path", "../../auth/me", "Not found."],
  ])("refuses a download link for %s", async (_label, kind, message) => {
    const owner = await signedInClient("ada@example.com");
    await upload(owner.token, "private.pdf", tinyPdf("private"));
    const [ownFile] = await recentDriveFiles(owner.client);
    if (!ownFile) throw new Error("nothing listed");
    const intruder = await signedInClient("eve@example.com");
    const target = kind === "ada-file" ? ownFile : { ...ownFile, id: kind };
    // The service's own sentence travels up.
    await expect(fetchDriveFile(intruder.client, target)).rejects.toThrow(message);
  });

  it("fails the list for a session the service no longer knows", async () => {
    const client = createApiClient({
      apiBaseUrl: async () => service.apiBaseUrl,
      tokens: createTokenStore(memoryTokenHost("stale"), () => undefined),
      isOnline: () => true,
    });
    await expect(recentDriveFiles(client)).rejects.toMatchObject({ name: "UserFacingError" });
  });
});
