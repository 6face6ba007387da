import { useAuth } from "../auth-context";
import { userInitials } from "../session";
import { useSignInPrompt } from "../sign-in/sign-in-prompt";
import "./account.css";

/** The title bar's account corner: who is signed in, or a way to sign in. */
export function AccountArea() {
  const { user, ready, signOut } = useAuth();
  const { askToSignIn } = useSignInPrompt();
  // Until the stored sign-in has been checked, neither answer would be true.
  if (!ready) return null;
  if (!user) {
    return (
      <div className="account-area">
        <button type="button" className="account-area__button" onClick={askToSignIn}>
          Sign in
        </button>
      </div>
    );
  }
  return (
    <div className="account-area">
      <span className="account-area__badge" aria-hidden="true">
        {userInitials(user)}
      </span>
      <span className="account-area__email" title={user.email}>
        {user.email}
      </span>
      <button type="button" className="account-area__button" onClick={() => void signOut()}>
        Sign out
      </button>
    </div>
  );
}
