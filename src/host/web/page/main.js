import { bridge } from './bridge.js';
import { GameFiles, startTransfer } from './network.js';
import * as screens from './screens.js';
import { storage } from './storage.js';

/** The mixer's own rate: the browser converts it for the device far more cheaply than SDL would. */
const sampleRate = 44100;
/** In milliseconds. A longer gap between two turns is a stall, which the game is not to catch up on. */
const longestTurn = 100;
const gameKeys = /^(Arrow|Digit|Numpad\d)/;

const canvas = document.querySelector('#canvas');
const uprightPhone = matchMedia('(orientation: portrait) and (pointer: coarse)');
const sound = window.AudioContext && new AudioContext({ sampleRate });
const files = new GameFiles();
let hadInput = false;

/** What the program asks of the page. */
const page = {
  address: location.origin + location.pathname,
  language: navigator.language,
  bridge,
  storage,
  startTransfer,
  /** The site has as WebP what the game knows as PNG. */
  file: (path) => files.bytes.get(path.replace(/\.png$/, '.webp')),
  open(address) {
    const tab = window.open(address, '_blank');
    if (tab) tab.opener = null;
    return tab !== null;
  },
  fail: (message) => fail('stopped', message),
};

function fail(phrase, detail) {
  screens.showFailure(phrase, detail);
  followCircumstances();
}

/** While the game is held, it gets no turns and makes no sound. */
function isHeld() {
  return document.hidden || uprightPhone.matches || !screens.failure.hidden;
}

function followCircumstances() {
  screens.upright.hidden = !uprightPhone.matches;
  if (isHeld()) sound?.suspend();
  else if (hadInput) sound?.resume();
}

function listen() {
  document.addEventListener('visibilitychange', followCircumstances);
  uprightPhone.addEventListener('change', followCircumstances);
  canvas.addEventListener('webglcontextlost', () => fail('stopped', 'WebGL: context lost'));
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  // SDL cancels the press that would give our frame the keyboard.
  canvas.addEventListener('pointerdown', () => window.focus());

  // Browsers differ in which of these lets a page make sound.
  for (const type of ['pointerdown', 'pointerup', 'touchend', 'keydown']) {
    const allowSound = () => {
      hadInput = true;
      followCircumstances();
    };
    addEventListener(type, allowSound, { capture: true });
  }

  // SDL cancels every key that it sees, so it must not see those that are the browser's, such as F5.
  addEventListener('keydown', (event) => {
    if (!gameKeys.test(event.code) || event.ctrlKey || event.metaKey || event.altKey) event.stopImmediatePropagation();
  });
}

function hasWebGl() {
  const context = document.createElement('canvas').getContext('webgl');
  context?.getExtension('WEBGL_lose_context')?.loseContext();
  return Boolean(context);
}

/** The program starts before the other files are there, since a partner's page wants to hear of their progress. */
async function loadProgram() {
  const [{ default: instantiate }, downloads] = await Promise.all([import('./scurrabel.js'), files.load()]);
  Promise.all(downloads.values()).catch((error) => fail('notLoaded', error.message));
  const wasmBinary = await downloads.get('scurrabel.wasm');
  const program = await instantiate({ wasmBinary, canvas, page, SDL2: { audioContext: sound } });
  return new program.WebGame();
}

function run() {
  let game = null;
  loadProgram().then(
    (loaded) => (game = loaded),
    (error) => fail('notLoaded', error.message),
  );
  window.scurrabelState = () => game && JSON.parse(game.state());

  let last = null;
  requestAnimationFrame(function turn(now) {
    requestAnimationFrame(turn);
    try {
      if (!isHeld()) game?.turn(Math.min(now - (last ?? now), longestTurn), files.loaded);
    } catch (error) {
      fail('stopped', String(error));
      throw error;
    }
    last = now;
    if (screens.loading.hidden) return;
    screens.showProgress(files.loaded);
    screens.loading.hidden = game?.isShowing() ?? false;
  });
}

listen();
followCircumstances();
if (hasWebGl()) run();
else fail('noGraphics');
