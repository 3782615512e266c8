// The hosting page's functions for page_bridge.cpp. Values cross as JSON text.

const inbox = [];

/** Looks for a path such as "QuorrelApi.ini" in our own window, then in that of the page whose frame we are. */
function find(path) {
  const names = path.split('.');
  const last = names.pop();
  for (const host of [window, window.parent]) {
    try {
      const owner = names.reduce((object, name) => object?.[name], host);
      if (typeof owner?.[last] === 'function') return owner[last].bind(owner);
    } catch {
      // A page of another origin keeps its functions to itself.
    }
  }
  return null;
}

const warn = (path, error) => console.warn(`The page's function ${path} failed:`, error);

/** Gives the JSON of what `answer` makes of the result, or null when the function throws. */
function invoke(path, values, answer) {
  try {
    return JSON.stringify(answer(find(path)?.(...JSON.parse(values)))) ?? 'null';
  } catch (error) {
    warn(path, error);
    return null;
  }
}

function post(name, values) {
  inbox.push({ name, values: JSON.stringify(values) });
}

export const bridge = {
  has: (path) => find(path) !== null,
  call: (path, values) => invoke(path, values, (result) => result),
  /** Posts a message of the function's own name once its promise has settled, well or badly. */
  callAndAwait: (path, values) =>
    invoke(path, values, (result) => {
      Promise.resolve(result)
        .catch((error) => warn(path, error))
        .then(() => post(path, []));
    }),
  offer(name) {
    window[name] = (...values) => post(name, values);
  },
  take: () => inbox.shift(),
};
