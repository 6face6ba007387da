// The service calls of the cloud conversions: a synchronous upload (with an idempotency key),
// an upload with a password, and a queued job that is created, read and downloaded.
import { UserFacingError } from "../../workspace/errors";
import { readErrorMessage, requireSignIn, type ApiClient } from "../api-client";
import { JOB_RESULT_FAILED, JOB_START_FAILED, JOB_STATUS_FAILED, SYNC_FAILED } from "./conversion-texts";

/** A job's status record while it is polled. */
export interface JobStatus {
  status: string;
  error: string;
}

export interface ConversionCalls {
  uploadSync(endpoint: string, file: File, idempotencyKey: string): Promise<Uint8Array>;
  uploadWithPassword(endpoint: string, file: File, password: string): Promise<Uint8Array>;
  createJob(job: string, file: File): Promise<string>;
  jobStatus(jobId: string): Promise<JobStatus>;
  jobResult(jobId: string, job: string): Promise<Uint8Array>;
}

function fileForm(file: File, fields: Record<string, string> = {}): FormData {
  const form = new FormData();
  form.append("file", file, file.name);
  for (const [name, value] of Object.entries(fields)) form.append(name, value);
  return form;
}

async function resultBytes(response: Response, fallback: string): Promise<Uint8Array> {
  if (!response.ok) throw new UserFacingError(await readErrorMessage(response, fallback));
  return new Uint8Array(await response.arrayBuffer());
}

function text(value: unknown): string {
  return typeof value === "string" ? value : "";
}

export function createConversionCalls(client: Pick<ApiClient, "apiFetch">): ConversionCalls {
  const { apiFetch } = client;
  // Ids and names travel in the path: encoded, so each can only ever name one job.
  const jobPath = (jobId: string) => `/convert/jobs/${encodeURIComponent(jobId)}`;

  return {
    async uploadSync(endpoint, file, idempotencyKey) {
      const response = await apiFetch(endpoint, {
        method: "POST",
        body: fileForm(file),
        headers: { "Idempotency-Key": idempotencyKey },
      });
      requireSignIn(response);
      return resultBytes(response, SYNC_FAILED);
    },

    async uploadWithPassword(endpoint, file, password) {
      const response = await apiFetch(endpoint, { method: "POST", body: fileForm(file, { password }) });
      requireSignIn(response);
      return resultBytes(response, SYNC_FAILED);
    },

    async createJob(job, file) {
      const response = await apiFetch(`/convert/jobs/${encodeURIComponent(job)}`, { method: "POST", body: fileForm(file) });
      requireSignIn(response);
      if (!response.ok) throw new UserFacingError(await readErrorMessage(response, JOB_START_FAILED));
      let body: unknown;
      try {
        body = await response.json();
      } catch {
        throw new UserFacingError(JOB_START_FAILED);
      }
      const jobId = typeof body === "object" && body !== null ? (body as { jobId?: unknown }).jobId : undefined;
      if (typeof jobId !== "string" || jobId === "") throw new UserFacingError(JOB_START_FAILED);
      return jobId;
    },

    async jobStatus(jobId) {
      const response = await apiFetch(jobPath(jobId));
      if (!response.ok) throw new UserFacingError(JOB_STATUS_FAILED);
      let body: unknown;
      try {
        body = await response.json();
      } catch {
        throw new UserFacingError(JOB_STATUS_FAILED);
      }
      if (typeof body !== "object" || body === null) throw new UserFacingError(JOB_STATUS_FAILED);
      const record = body as { status?: unknown; error?: unknown };
      return { status: text(record.status), error: text(record.error) };
    },

    async jobResult(jobId, job) {
      const response = await apiFetch(`${jobPath(jobId)}/result?tool=${encodeURIComponent(job)}`);
      return resultBytes(response, JOB_RESULT_FAILED);
    },
  };
}
