/** What a tool whose panel, page or runner is not part of this build says instead. */
export function notAvailableText(toolName: string): string {
  return `${toolName} is not available in this build yet.`;
}
