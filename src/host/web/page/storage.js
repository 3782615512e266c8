const prefix = 'scurrabel/';

/** A browser that refuses storage throws at the mere mention of it. */
function attempt(action, otherwise) {
  try {
    return action();
  } catch {
    return otherwise;
  }
}

const succeeds = (action) => attempt(action, false) !== false;

export const storage = {
  read: (name) => attempt(() => localStorage.getItem(prefix + name), null),
  write: (name, text) => succeeds(() => localStorage.setItem(prefix + name, text)),
  remove: (name) => succeeds(() => localStorage.removeItem(prefix + name)),
};
