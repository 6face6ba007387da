import { toolUi } from "../../tools/registry";
import { ModePlaceholder } from "./ModePlaceholder";

export interface ModeViewProps {
  toolId: string;
  onExit: () => void;
}

/** The full-screen view of a tool mode: the tool's own view, or a plain notice while it has none. */
export function ModeView({ toolId, onExit }: ModeViewProps) {
  const View = toolUi(toolId)?.View;
  return View ? <View onExit={onExit} /> : <ModePlaceholder toolId={toolId} onExit={onExit} />;
}
