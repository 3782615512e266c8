import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { Player, phone, settings, site, startBrowser, startServer } from './support.js';

const server = await startServer();
const browser = await startBrowser();
after(async () => {
  await browser.close();
  server.close();
});

const toModes = [['play_btn', 'intro'], ['next_btn', 'select_type']];
const changeLanguage = [['settings_btn', 'settings'], ['language_btn', 'settings'], ['close_btn', 'main_menu']];

async function visit(t, path, { host = '127.0.0.1', prepare } = {}) {
  const player = await Player.visit(browser, `http://${host}:${server.address().port}/${path}`, prepare);
  t.after(() => player.page.context().close());
  return player;
}

/** Runs in the page: `loudness()` is the peak of what the game sends to the speaker. */
function tapTheSound() {
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (speaker) {
    const analyser = connect.call(this, new AnalyserNode(this.context));
    const samples = new Float32Array(analyser.fftSize);
    window.loudness = () => {
      analyser.getFloatTimeDomainData(samples);
      return this.context.state === 'running' ? Math.max(...samples) : 0;
    };
    return connect.call(this, speaker);
  };
}

function setHidden(hidden) {
  Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}

async function expectHeld(player) {
  await player.page.waitForFunction(() => loudness() === 0);
  const before = await player.state();
  await player.page.evaluate(async () => {
    for (let count = 0; count < 20; ++count) await new Promise(requestAnimationFrame);
  });
  assert.deepEqual(await player.state(), before);
}

test('a phone plays the first level by touch, and keeps a setting', async (t) => {
  const player = await visit(t, 'game/', { prepare: (page) => page.addInitScript(tapTheSound) });
  const { page } = player;
  await player.follow(changeLanguage);
  assert.equal((await player.state()).language, 'UKR', 'one tap is one press');
  await page.waitForFunction(() => loudness() > 0);

  await player.follow([...toModes, ['play_mode_1_btn', 'select_level_1'], ['marker0', 'level']]);
  await player.until((state) => state.hero?.x > 0);
  await player.letPass(30);
  const ground = (await player.state()).hero.y;
  await Promise.all([player.until((state, ground) => state.hero?.y < ground - 60, ground), player.tap([680, 400])]);

  await page.setViewportSize({ width: phone.height, height: phone.width });
  await page.waitForSelector('#upright');
  await expectHeld(player);
  await page.setViewportSize(phone);
  await page.waitForFunction(() => loudness() > 0);
  await page.evaluate(setHidden, true);
  await expectHeld(player);
  await page.evaluate(setHidden, false);
  await player.arriveAt('lost', 'complete');

  await page.reload();
  await player.arriveAt('main_menu');
  assert.equal((await player.state()).language, 'UKR');
  assert.deepEqual(player.complaints, []);
});

test("the partner's page hears of the progress and starts the game", async (t) => {
  const player = await visit(t, 'partner.html', { host: settings.partnerDomain });
  await player.page.waitForFunction(() => progress.includes(100));
  await player.letPass(120);
  assert.deepEqual((await player.state()).forms, []);
  const progress = await player.page.evaluate(() => progress);
  assert.deepEqual(progress, [...progress].sort((a, b) => a - b));

  await player.page.evaluate(() => frames[0].startGame());
  await player.arriveAt('main_menu');
  assert.deepEqual(player.complaints, []);
});

test('the portal lets the game in, and gets its links, medals and scores', async (t) => {
  const player = await visit(t, 'portal.html');
  await player.until((state) => state.frame > 120);
  assert.deepEqual((await player.state()).forms, []);
  await player.page.evaluate(() => letIn());

  await player.follow([['medals_btn', 'main_menu'], ...toModes, ['play_mode_2_btn', 'level']]);
  await player.arriveAt('lost');
  const calls = await player.page.evaluate(() => calls);
  const score = calls.find(([name]) => name === 'sendTemporaryScore')?.pop();
  assert.ok(Number.isInteger(score));
  assert.deepEqual(calls, [
    ['ini', 'VANTOREL', 'scurrabel', [false, true, false]],
    ['navigateTo', 'TO_GAME_ACHIVMENTS'],
    ['unlockMedal', settings.portalMedal6, 'Zir Adodize vi vur Uziru'],
    ['sendTemporaryScore', settings.portalScore2, 'Top Score'],
    ['unlockMedal', settings.portalMedal2, 'Oops'],
  ]);
  assert.deepEqual(player.complaints, []);
});

test("without storage, and at the partner's address without the partner's scripts, the game still plays", async (t) => {
  const refuseStorage = () =>
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('Refused', 'SecurityError');
      },
    });
  const prepare = (page) => page.addInitScript(refuseStorage);
  const player = await visit(t, 'game/', { host: settings.partnerDomain, prepare });
  await player.follow(changeLanguage);
  assert.equal((await player.state()).language, 'UKR');
  assert.deepEqual(player.complaints, []);
});

for (const [trouble, message, prepare] of [
  ['no WebGL', /needs WebGL/, (page) => page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null))],
  ['a missing file', /not be loaded.*media\.pack/s, (page) => page.route('**/media.pack', (r) => r.fulfill({ status: 404 }))],
  ['a wrong file', /not be loaded.*\.wasm/s, (page) => page.route('**/*.wasm', (r) => r.fulfill({ body: 'Not found' }))],
]) {
  test(`the page tells of ${trouble}`, async (t) => {
    const { page } = await visit(t, 'game/', { prepare });
    assert.match(await (await page.waitForSelector('#failure')).textContent(), message);
  });
}

test('a request gives its reply, unless that is an error or too long', async (t) => {
  const { page } = await visit(t, 'game/style.css');
  const replies = await page.evaluate(async () => {
    const { startTransfer } = await import('/game/network.js');
    const transfers = [startTransfer('/echo', 'a=1', 3), startTransfer('/echo', 'a=12', 3), startTransfer('/none', null, 3)];
    while (!transfers.every(({ ended }) => ended)) await new Promise(requestAnimationFrame);
    return transfers.map(({ status, bytes }) => [status, bytes && new TextDecoder().decode(bytes)]);
  });
  assert.deepEqual(replies, [[200, 'a=1'], [200, null], [404, null]]);
});

test('the whole site is at most 15 MB to download', (t) => {
  const sizeOf = (folder) =>
    readdirSync(folder, { withFileTypes: true })
      .map((entry) => [entry.isDirectory(), join(folder, entry.name)])
      .reduce((sum, [isFolder, path]) => sum + (isFolder ? sizeOf(path) : gzipSync(readFileSync(path)).length), 0);
  const size = sizeOf(site);
  t.diagnostic(`${size} bytes`);
  assert.ok(size <= 15e6);
});
