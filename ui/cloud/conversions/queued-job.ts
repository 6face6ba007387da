// A queued conversion from upload to result: create the job, poll it every 800 ms (each read
// after the previous one answered), then download what it made.
import { UserFacingError } from "../../workspace/errors";
import type { ConversionCalls } from "./conversion-calls";
import { JOB_FAILED, JOB_TOO_LONG } from "./conversion-texts";
import type { ConversionProgress } from "./progress";

export const POLL_INTERVAL_MS = 800;
export const POLL_LIMIT = 800;

export interface QueuedJobDeps {
  calls: Pick<ConversionCalls, "createJob" | "jobStatus" | "jobResult">;
  wait?: (ms: number) => Promise<void>;
}

const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/**
 * The job's result file. A failed status read ends the run at once (no retry); a job that is
 * still running after the last poll ends with the give-up sentence.
 */
export async function runQueuedJob(
  deps: QueuedJobDeps,
  job: string,
  file: File,
  report: (progress: ConversionProgress) => void,
): Promise<Uint8Array> {
  const wait = deps.wait ?? sleep;
  report("uploading");
  const jobId = await deps.calls.createJob(job, file);
  report("queued");
  let converting = false;
  for (let poll = 0; poll < POLL_LIMIT; poll++) {
    await wait(POLL_INTERVAL_MS);
    const { status, error } = await deps.calls.jobStatus(jobId);
    if (status === "finished") return deps.calls.jobResult(jobId, job);
    if (status === "failed") throw new UserFacingError(error.trim() === "" ? JOB_FAILED : error);
    if (status === "started" && !converting) {
      converting = true;
      report("converting");
    }
  }
  throw new UserFacingError(JOB_TOO_LONG);
}
