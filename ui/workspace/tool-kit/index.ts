// The pieces every tool's page or dock is built from.
import "./tool-kit.css";

export { BusyButton, type BusyButtonProps } from "./BusyButton";
export { Field } from "./Field";
export { FilePicker, type FilePickerProps } from "./FilePicker";
export { Note, type NoteKind } from "./Note";
export { ResultPanel, type ResultPanelProps } from "./ResultPanel";
export { SegmentedControl, type SegmentOption, type SegmentedControlProps } from "./SegmentedControl";
export { Spinner } from "./Spinner";
export { useBusy } from "./use-busy";
export { formatSize } from "../catalogue/format-size";
export { defaultPickerHint, keptDropPaths } from "./pick-filter";
