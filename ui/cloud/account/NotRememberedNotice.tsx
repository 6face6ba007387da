import { useEffect, useState } from "react";
import { cloudServices, type CloudServices } from "../cloud-services";
import "./account.css";

export const NOT_REMEMBERED_TEXT =
  "You’re signed in, but Quillet can’t remember it on this computer because no keyring is available: you’ll sign in again next time.";

/** Says once per run that a sign-in lives only until Quillet closes. */
export function NotRememberedNotice({ services = cloudServices() }: { services?: CloudServices }) {
  const [shown, setShown] = useState(false);
  useEffect(() => services.onSignInNotRemembered(() => setShown(true)), [services]);
  if (!shown) return null;
  return (
    <div className="account-notice" role="status">
      <span>{NOT_REMEMBERED_TEXT}</span>
      <button type="button" className="account-area__button" onClick={() => setShown(false)}>
        OK
      </button>
    </div>
  );
}
