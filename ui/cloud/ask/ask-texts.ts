// The sentences of Ask this PDF, used exactly as the user sees them.

export const SUMMARISE_FAILED = "We couldn't summarise this document. Please try again.";
export const ASK_FAILED = "We couldn't answer that. Please try again.";
export const ASK_FALLBACK = "Something went wrong.";
export const ASK_ENCRYPTED = "This PDF is password-protected. Remove its password with Secure → Unlock PDF first.";
export const ASK_SIGNED_OUT = "Ask runs in the Quillet cloud, so it needs your account.";
export const ASK_INTRO = "Summarise this document, or ask it a question. Answers cite the pages they came from.";
export const ASK_PLACEHOLDER = "Ask a question about this PDF…";
export const ASK_OFFLINE = "You're offline. Ask runs in the Quillet cloud, so it needs a connection.";
export const NOT_FOUND = "We couldn't find that in this document.";
export const QUESTION_LIMIT = 500;

/** Typed or pasted text beyond the limit is cut off. */
export function cutQuestion(text: string): string {
  return text.slice(0, QUESTION_LIMIT);
}
