const transferTimeout = 20_000;

/** Reads a reply whole. `onBytes` hears how many bytes have come so far, and may throw to give up. */
async function readReply(reply, onBytes) {
  if (!reply.ok) throw new Error(`HTTP ${reply.status}`);
  const chunks = [];
  const reader = reply.body?.getReader();
  for (let count = 0; reader; ) {
    const { done, value } = await reader.read();
    if (done) break;
    chunks.push(value);
    onBytes((count += value.length));
  }
  return new Uint8Array(await new Blob(chunks).arrayBuffer());
}

async function download(path, onBytes = () => {}) {
  try {
    // The server is asked each time, so that files of two versions never meet; unchanged ones still come from the cache.
    return await readReply(await fetch(new URL(path, import.meta.url), { cache: 'no-cache' }), onBytes);
  } catch (error) {
    throw new Error(`${path}: ${error.message}`);
  }
}

/** The files of the game, which are all downloaded before it starts. */
export class GameFiles {
  /** By path. */
  bytes = new Map();
  /** From 0 to 1, and 1 only when every file is in `bytes`. */
  loaded = 0;

  /** Begins all downloads, and gives a promise for each by its path. */
  async load() {
    const sizes = Object.entries(JSON.parse(new TextDecoder().decode(await download('files.json'))));
    const total = sizes.reduce((sum, [, size]) => sum + size, 0);
    const arrived = new Map();
    const count = (path, bytes) => {
      arrived.set(path, bytes);
      const share = [...arrived.values()].reduce((sum, size) => sum + size) / total;
      this.loaded = this.bytes.size === sizes.length ? 1 : Math.min(share, 0.99);
    };
    const loadFile = async (path, size) => {
      const bytes = await download(path, (soFar) => count(path, soFar));
      if (bytes.length !== size) throw new Error(`${path}: ${bytes.length} bytes instead of ${size}`);
      this.bytes.set(path, bytes);
      count(path, size);
      return bytes;
    };
    return new Map(sizes.map(([path, size]) => [path, loadFile(path, size)]));
  }
}

/** A request of the game's, which it polls: a post if there is a form. `bytes` stays null when it fails. */
export function startTransfer(address, form, sizeLimit) {
  const controller = new AbortController();
  const transfer = { ended: false, status: 0, bytes: null, cancel: () => controller.abort() };
  const timer = setTimeout(transfer.cancel, transferTimeout);
  const post = { method: 'POST', body: form, headers: { 'Content-Type': 'application/x-www-form-urlencoded' } };
  fetch(address, { signal: controller.signal, credentials: 'omit', ...(form === null ? {} : post) })
    .then(async (reply) => {
      transfer.status = reply.status;
      transfer.bytes = await readReply(reply, (count) => {
        if (count > sizeLimit) throw new Error('The reply is too long');
      });
    })
    .catch(transfer.cancel)
    .finally(() => {
      clearTimeout(timer);
      transfer.ended = true;
    });
  return transfer;
}
