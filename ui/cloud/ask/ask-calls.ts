// The two service calls of Ask this PDF: a summary of the document, and an answer to a question.
import { UserFacingError } from "../../workspace/errors";
import { readErrorMessage, requireSignIn, type ApiClient } from "../api-client";
import { ASK_FAILED, SUMMARISE_FAILED } from "./ask-texts";

export interface AskAnswer {
  found: boolean;
  answer: string;
}

export interface AskCalls {
  summarisePdf(file: File): Promise<string>;
  askPdf(file: File, question: string): Promise<AskAnswer>;
}

async function okJson(response: Response, fallback: string): Promise<Record<string, unknown>> {
  requireSignIn(response);
  if (!response.ok) throw new UserFacingError(await readErrorMessage(response, fallback));
  try {
    const body: unknown = await response.json();
    return typeof body === "object" && body !== null ? (body as Record<string, unknown>) : {};
  } catch {
    throw new UserFacingError(fallback);
  }
}

export function createAskCalls(client: Pick<ApiClient, "apiFetch">): AskCalls {
  const post = (path: string, form: FormData) => client.apiFetch(path, { method: "POST", body: form });
  return {
    async summarisePdf(file) {
      const form = new FormData();
      form.append("file", file, file.name);
      const body = await okJson(await post("/ai/pdf-summarise", form), SUMMARISE_FAILED);
      return typeof body.summary === "string" ? body.summary : "";
    },

    async askPdf(file, question) {
      const form = new FormData();
      form.append("file", file, file.name);
      form.append("question", question.trim());
      const body = await okJson(await post("/ai/pdf-ask", form), ASK_FAILED);
      return { found: body.found === true, answer: typeof body.answer === "string" ? body.answer : "" };
    },
  };
}
