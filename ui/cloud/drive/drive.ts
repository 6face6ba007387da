// The Drive as the desktop reads it: the most recent PDFs, and one file's bytes through a
// short-lived signed link.
import { UserFacingError } from "../../workspace/errors";
import { readErrorMessage, type ApiClient } from "../api-client";

export interface DriveFile {
  id: string;
  name: string;
  mimeType: string;
  size: number;
}

export const DRIVE_FILES_KEPT = 24;
export const DRIVE_CARD_ROWS = 4;
export const RECENT_FAILED = "Could not load recent.";
export const LINK_FAILED = "Could not get download link.";
export const DRIVE_OPEN_FAILED = "Could not open this file from Drive. Try again.";

function asDriveFile(value: unknown): DriveFile | null {
  if (typeof value !== "object" || value === null) return null;
  const { id, name, mimeType, size } = value as Record<string, unknown>;
  if (typeof id !== "string" || id === "" || typeof name !== "string") return null;
  return {
    id,
    name,
    mimeType: typeof mimeType === "string" ? mimeType : "",
    size: typeof size === "number" && Number.isFinite(size) && size >= 0 ? size : 0,
  };
}

export function isPdf(file: DriveFile): boolean {
  return file.mimeType === "application/pdf" || file.name.toLowerCase().endsWith(".pdf");
}

/** The PDFs of a listing, in the service's order, at most 24. */
export function drivePdfs(listing: unknown): DriveFile[] {
  const files = typeof listing === "object" && listing !== null ? (listing as { files?: unknown }).files : undefined;
  if (!Array.isArray(files)) return [];
  return files
    .map(asDriveFile)
    .filter((file): file is DriveFile => file !== null && isPdf(file))
    .slice(0, DRIVE_FILES_KEPT);
}

async function okJson(response: Response, fallback: string): Promise<unknown> {
  if (!response.ok) throw new UserFacingError(await readErrorMessage(response, fallback));
  try {
    return await response.json();
  } catch {
    throw new UserFacingError(fallback);
  }
}

export async function recentDriveFiles(client: Pick<ApiClient, "apiFetch">): Promise<DriveFile[]> {
  return drivePdfs(await okJson(await client.apiFetch("/storage/recent"), RECENT_FAILED));
}

export async function driveDownloadUrl(client: Pick<ApiClient, "apiFetch">, id: string): Promise<string> {
  // The id goes into the path: encoded, so it can only ever name one file.
  const body = await okJson(await client.apiFetch(`/storage/files/${encodeURIComponent(id)}/download-url`), LINK_FAILED);
  const url = typeof body === "object" && body !== null ? (body as { url?: unknown }).url : undefined;
  if (typeof url !== "string" || url === "") throw new UserFacingError(LINK_FAILED);
  return url;
}

/**
 * The file's bytes as a File named like the Drive file. The signed link grants access by
 * itself: the request carries no session token and no cookies.
 */
export async function fetchDriveFile(
  client: Pick<ApiClient, "apiFetch">,
  file: DriveFile,
  plainFetch: typeof globalThis.fetch = (input, init) => globalThis.fetch(input, init),
): Promise<File> {
  const url = await driveDownloadUrl(client, file.id);
  const response = await plainFetch(url, { method: "GET", credentials: "omit" });
  if (!response.ok) throw new UserFacingError(DRIVE_OPEN_FAILED);
  const bytes = await response.arrayBuffer();
  return new File([bytes], file.name, { type: "application/pdf" });
}
