import { notAvailableText } from "../catalogue/availability";
import { findTool } from "../catalogue/lookup";
import "./frame.css";

export interface ModePlaceholderProps {
  toolId: string;
  onExit: () => void;
  name?: string;
}

/** Stands in the centre for a full-screen tool view that this build does not have yet. */
export function ModePlaceholder({ toolId, onExit, name: given }: ModePlaceholderProps) {
  const name = given ?? findTool(toolId)?.name ?? toolId;
  return (
    <section className="mode-placeholder" aria-label={name}>
      <h2 className="mode-placeholder__title">{name}</h2>
      <p className="mode-placeholder__text">{notAvailableText(name)}</p>
      <button type="button" className="frame-button frame-button--primary" onClick={onExit}>
        Back to the pages
      </button>
    </section>
  );
}
