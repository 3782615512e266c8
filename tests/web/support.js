import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { once } from 'node:events';
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { chromium } from 'playwright-core';

const root = fileURLToPath(new URL('../..', import.meta.url));
export const site = join(root, 'build/web/site');
export const settings = JSON.parse(readFileSync(join(root, 'assets/data/settings.json')));

/** Small, since it is drawn without a graphics card. */
export const phone = { width: 568, height: 280 };
const design = { width: 1364, height: 768 };
const patience = 120_000;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css' };

/** Serves the site under /game/, the pages of this folder at the top, and at /echo what is posted there. */
export async function startServer() {
  const server = createServer(async (request, response) => {
    const path = new URL(request.url, 'http://localhost').pathname.replace(/\/$/, '/index.html');
    if (path === '/echo') return request.pipe(response);
    const file = path.startsWith('/game/') ? join(site, path.slice('/game/'.length)) : join(root, 'tests/web', path);
    const body = await readFile(file).catch(() => null);
    response.writeHead(body ? 200 : 404, { 'Content-Type': types[extname(file)] ?? 'application/octet-stream' });
    response.end(body);
  });
  await once(server.listen(0, '127.0.0.1'), 'listening');
  return server;
}

export function startBrowser() {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--enable-unsafe-swiftshader', '--no-proxy-server', `--host-resolver-rules=MAP ${settings.partnerDomain} 127.0.0.1`],
  });
}

/** Where the buttons of a route lie, in design pixels: the driver walks it first, as `[button, form it leads to]`. */
function placesOf(route) {
  const input = ['until main_menu', ...route.flatMap(([button, form]) => ['frames 90', `press ${button}`, `until ${form}`])];
  const answers = execFileSync(join(root, 'build/release/bin/scurrabel-drive'), ['--device', 'browser'], {
    input: input.join('\n'),
    encoding: 'utf8',
    stdio: ['pipe', 'pipe', 'ignore'],
  });
  return answers.trim().split('\n').map((line) => JSON.parse(line).at).filter(Boolean);
}

/** Someone with a phone, who notes every error and every request to another host. */
export class Player {
  complaints = [];

  /** `prepare` gets the page before it is loaded. */
  static async visit(browser, address, prepare = () => {}) {
    const context = await browser.newContext({ viewport: phone, hasTouch: true, isMobile: true, locale: 'en-GB' });
    const player = new Player();
    const page = (player.page = await context.newPage());
    page.setDefaultTimeout(patience);
    page.on('console', (message) => message.type() === 'error' && player.complaints.push(message.text()));
    page.on('pageerror', (error) => player.complaints.push(String(error)));
    context.on('request', (request) => {
      if (new URL(request.url()).origin !== new URL(address).origin) player.complaints.push(request.url());
    });
    await prepare(page);
    await page.goto(address);
    return player;
  }

  /** The frame that the game runs in. */
  get game() {
    return this.page.frames().at(-1);
  }

  state() {
    return this.game.evaluate(() => scurrabelState());
  }

  /** Waits until the condition, which runs in the page, holds for the game's state; a failure of the game ends it. */
  async until(condition, argument = null) {
    const test = `(${condition})(scurrabelState(), ${JSON.stringify(argument)})`;
    await this.game.waitForFunction(`window.scurrabelState?.() && (!failure.hidden || ${test})`);
    assert.ok(await this.game.isHidden('#failure'), await this.game.textContent('#failure'));
  }

  arriveAt(...forms) {
    return this.until((state, forms) => forms.includes(state.forms.at(-1)) && !state.gate, forms);
  }

  async letPass(frames) {
    await this.until((state, last) => state.frame >= last, (await this.state()).frame + frames);
  }

  tap([x, y]) {
    const scale = phone.height / design.height;
    return this.page.touchscreen.tap(phone.width / 2 + (x - design.width / 2) * scale, y * scale);
  }

  /** Goes from the main menu by touch. */
  async follow(route) {
    await this.arriveAt('main_menu');
    for (const [step, place] of placesOf(route).entries()) {
      // Popups slide in.
      await this.letPass(90);
      await this.tap(place);
      await this.arriveAt(route[step][1]);
    }
  }
}
