export { Modal, type ModalProps } from "./Modal";
export { useModalBehaviour } from "./use-modal-behaviour";
