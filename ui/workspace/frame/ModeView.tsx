import { toolUi } from "../../tools/registry";
import { ModePlaceholder } from "./ModePlaceholder";

export interface ModeViewProps {
  toolId: string;
  onExit: () => void;
  /** The name the notice gives when the view is one half of a tool (its retype half). */
  name?: string;
}

/** The full-screen view of a tool mode: the tool's own view, or a plain notice while it has none. */
export function ModeView({ toolId, onExit, name }: ModeViewProps) {
  const View = toolUi(toolId)?.View;
  return View ? <View onExit={onExit} /> : <ModePlaceholder toolId={toolId} onExit={onExit} name={name} />;
}
