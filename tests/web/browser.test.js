// The browser build in Debian's Chromium, driven by puppeteer-core (node --test browser.test.js).
// Needs build/web (scripts/web --build) and, for the cross-check with the desktop game,
// SPLOTCHLY_NATIVE (the release binary). Screenshots go to SPLOTCHLY_SHOTS (build/web-shots).
//
// Every check is of something the game does the same way each run: headless levels run on the
// fixed frame clock with a fixed seed (their lines are compared with the desktop's), the saves'
// check compares digests of what was copied with what a restarted page finds, and the drawn
// pages are judged by broad regions of colour, not by timing or exact pixels.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '../..');
const site = process.env.SPLOTCHLY_WEB_SITE || path.join(root, 'build/web');
const shots = process.env.SPLOTCHLY_SHOTS || path.join(root, 'build/web-shots');
const chromium = process.env.SPLOTCHLY_CHROMIUM || '/usr/bin/chromium';
// Software WebGL on a busy two-core machine draws a few frames a second: waits are long.
const minute = 60 * 1000;

let server;
let base;

test.before(async () => {
  fs.mkdirSync(shots, { recursive: true });
  server = spawn(process.execPath, [path.join(root, 'src/app/web/serve.js'), site, '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  base = await new Promise((resolve, reject) => {
    server.stdout.on('data', (d) => {
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(d));
      if (m) resolve(`http://127.0.0.1:${m[1]}/`);
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
});

test.after(() => server && server.kill());

async function launch(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--autoplay-policy=no-user-gesture-required'];
  // Chromium refuses to run as root inside its sandbox; only then does it go without.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: chromium, headless: true, userDataDir: profile, args,
    protocolTimeout: 10 * minute });
}

function newProfile() { return fs.mkdtempSync(path.join(os.tmpdir(), 'splotchly-chromium-')); }

// A page whose console lines are kept (with the page's clock) and whose errors are counted.
async function open(browser, query, viewport, options = {}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const log = { lines: [], errors: [] };
  page.on('console', (m) => {
    if (m.type() === 'error') log.errors.push(m.text());
    log.lines.push(m.text());
  });
  page.on('pageerror', (e) => log.errors.push(String(e)));
  if (options.trackCopies) await page.evaluateOnNewDocument(() => { window.splotchlyTrackCopies = true; });
  await page.evaluateOnNewDocument(() => { window.splotchlyOpened = performance.now(); });
  await page.goto(base + query);
  return { page, log };
}

async function waitForLine(log, pattern, timeout) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = log.lines.find((l) => pattern.test(l));
    if (line) return line;
    if (Date.now() > end) throw new Error(`no console line ${pattern} in ${timeout / 1000} s`);
    await new Promise((r) => setTimeout(r, 200));
  }
}

// Frames the page draws from now: the game's own frames are one per animation frame.
async function frames(page, count) {
  await page.evaluate((n) => new Promise((resolve) => {
    let left = n;
    const step = () => (--left <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

// A PNG screenshot as RGBA rows (8-bit colour, the kind Chromium writes).
function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, channels = 4;
  const idat = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString('ascii', pos + 4, pos + 8);
    const data = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      channels = data[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') idat.push(data);
    pos += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  const prev = Buffer.alloc(stride), row = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? row[x - channels] : 0, b = prev[x];
      const c = x >= channels ? prev[x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      row[x] = v & 255;
    }
    for (let x = 0; x < width; x++) {
      for (let k = 0; k < 3; k++) out[(y * width + x) * 4 + k] = row[x * channels + k];
      out[(y * width + x) * 4 + 3] = 255;
    }
    row.copy(prev);
  }
  return { width, height, pixels: out };
}

// The share of pixels in a region (fractions of the picture) that `kind` accepts.
function share(image, region, kind) {
  const [x0, y0, x1, y1] = region;
  let hits = 0, all = 0;
  for (let y = Math.floor(y0 * image.height); y < Math.floor(y1 * image.height); y += 2) {
    for (let x = Math.floor(x0 * image.width); x < Math.floor(x1 * image.width); x += 2) {
      const i = (y * image.width + x) * 4;
      if (kind(image.pixels[i], image.pixels[i + 1], image.pixels[i + 2])) hits++;
      all++;
    }
  }
  return hits / Math.max(1, all);
}
const white = (r, g, b) => r > 225 && g > 225 && b > 225;
const grass = (r, g, b) => g > 120 && g > r + 25 && g > b + 25;
const road = (r, g, b) => Math.abs(r - g) < 14 && Math.abs(g - b) < 18 && r > 45 && r < 110;

async function shot(page, name) {
  const file = path.join(shots, name);
  await page.screenshot({ path: file });
  return decodePng(fs.readFileSync(file));
}

const sizes = [{ width: 540, height: 960 }, { width: 1280, height: 720 }];

test('the main screen loads without a console error, laid out as on the desktop', { timeout: 10 * minute }, async () => {
  for (const size of sizes) {
    const browser = await launch(newProfile());
    try {
      const { page, log } = await open(browser, '', size);
      await waitForLine(log, /GameInit: loading scene 1/, 5 * minute);
      const firstFrame = await page.evaluate(() => new Promise((resolve) =>
        requestAnimationFrame(() => resolve(performance.now() - window.splotchlyOpened))));
      console.log(`first main-screen frame at ${size.width}x${size.height}: ${Math.round(firstFrame)} ms after the page opened`);
      await frames(page, 20);
      const image = await shot(page, `main-${size.width}x${size.height}.png`);
      assert.deepStrictEqual(log.errors, []);
      // The title ("Level 1") in white across the top, the town's lawns and a road below it.
      assert.ok(share(image, [0.2, 0.05, 0.8, 0.3], white) > 0.01, 'no white title at the top');
      assert.ok(share(image, [0, 0.3, 1, 1], grass) > 0.15, 'no lawns');
      assert.ok(share(image, [0, 0.3, 1, 0.75], road) > 0.05, 'no road');
    } finally {
      await browser.close();
    }
  }
});

test('a tap on TAP TO START starts a level, which follows the page into landscape', { timeout: 10 * minute }, async () => {
  const browser = await launch(newProfile());
  try {
    const { page, log } = await open(browser, '?args=--seed%203',
      { width: 540, height: 960, hasTouch: true, isMobile: true });
    await waitForLine(log, /GameInit: loading scene 1/, 5 * minute);
    await frames(page, 20);
    assert.ok(!log.lines.some((l) => /Random Color/.test(l)), 'a level started untouched');
    // TAP TO START is the lower part of the screen (the name card above takes its own taps).
    await page.touchscreen.tap(270, 740);
    await waitForLine(log, /Random Color/, 2 * minute);
    await frames(page, 40);
    const portrait = await shot(page, 'race-540x960.png');
    await page.setViewport({ width: 1280, height: 720, hasTouch: true, isMobile: true });
    await frames(page, 40);
    const landscape = await shot(page, 'race-1280x720.png');
    assert.deepStrictEqual(log.errors, []);
    for (const image of [portrait, landscape]) assert.ok(share(image, [0, 0, 1, 1], grass) > 0.1);
    assert.strictEqual(landscape.width, 1280);
  } finally {
    await browser.close();
  }
});

// The lines the desktop game prints for the same two headless levels, one run after the other
// on the same data folder (null without SPLOTCHLY_NATIVE).
function nativeLines() {
  const binary = process.env.SPLOTCHLY_NATIVE;
  if (!binary) return null;
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'splotchly-native-'));
  const run = () => execFileSync(binary, ['--headless', '--autoplay', '--seed', '7', '--levels', '1',
    '--log', '/dev/null', '--services-log', '/dev/null', '--data-dir', data], { encoding: 'utf8' })
    .split('\n').slice(0, 2);
  const lines = [...run(), ...run()];
  fs.rmSync(data, { recursive: true, force: true });
  return lines;
}

async function waitForSavesCopied(page) {
  await page.waitForFunction(() => Module.splotchlySavedDigest === Module.splotchlyDigest(),
    { timeout: minute, polling: 250 });
}

test('an autoplay level ends in "Game Complete" as on the desktop, and a reload goes on from the save', { timeout: 10 * minute }, async () => {
  const browser = await launch(newProfile());
  try {
    const query = '?args=--headless%20--autoplay%20--seed%207%20--levels%201';
    const lines = [];
    for (let run = 0; run < 2; run++) {
      const { page, log } = await open(browser, query, sizes[0], { trackCopies: true });
      await waitForLine(log, /^summary /, 5 * minute);
      lines.push(...log.lines.filter((l) => /^(level|summary) /.test(l)));
      await waitForLine(log, /the game ended with code 0/, minute);
      if (/ winner=Player /.test(lines[lines.length - 2])) await waitForLine(log, /Game Complete/, 1000);
      assert.deepStrictEqual(log.errors, []);
      await waitForSavesCopied(page);
      await page.close();
    }
    console.log(`browser: ${lines.join(' | ')}`);
    assert.match(lines[0], /^level 1 winner=Player /);
    // The reloaded page starts from the saved level, the one after the win.
    assert.match(lines[1], / level_now=2$/);
    assert.match(lines[3], / level_now=3$/);
    const native = nativeLines();
    if (native !== null) {
      console.log(`desktop: ${native.join(' | ')}`);
      // Reported, not asserted: the wasm build's own libraries (musl's maths, libc++'s random
      // distributions, its Bullet build) may give other last bits than the desktop's, and a whole
      // level can then play out differently.
      console.log(`browser and desktop lines ${JSON.stringify(lines) === JSON.stringify(native) ? 'match' : 'differ'}`);
    }
  } finally {
    await browser.close();
  }
});

test('a browser killed during play finds its last save when started again', { timeout: 15 * minute }, async () => {
  const profile = newProfile();
  const kills = 4;
  let checked = 0;
  let expected = null;
  for (let round = 0; round <= kills; round++) {
    const browser = await launch(profile);
    const { page, log } = await open(browser, '?args=--headless%20--autoplay%20--seed%2011%20--levels%203',
      sizes[0], { trackCopies: true });
    await page.waitForFunction(() => Module.splotchlyLoadedDigest !== undefined,
      { timeout: 5 * minute, polling: 250 });
    const loaded = await page.evaluate(() => Module.splotchlyLoadedDigest);
    if (expected !== null) {
      // What the last finished copy wrote, or the one under way when the browser died if its
      // transaction had committed; never a mixture, never an older save.
      assert.ok(expected.includes(loaded), `round ${round}: found ${loaded}, saved ${expected.join(' or ')}`);
      checked++;
    }
    assert.deepStrictEqual(log.errors, []);
    if (round === kills) {
      await browser.close();
      break;
    }
    // Play on for a while (a level's saves come often), then kill the whole browser at once.
    await page.waitForFunction(() => (Module.splotchlyCopies || 0) >= 1, { timeout: 5 * minute, polling: 250 })
      .catch((e) => { throw new Error(`round ${round}: no copy (${e.message}); last lines: ${log.lines.slice(-15).join(' / ')}`); });
    await new Promise((r) => setTimeout(r, 300 + 700 * round));
    const state = await page.evaluate(() => {
      Module.splotchlyHoldCopies = true;
      return [Module.splotchlySavedDigest, Module.splotchlyCopyingDigest];
    });
    browser.process().kill('SIGKILL');
    await new Promise((r) => browser.process().once('exit', r));
    expected = state.filter((d) => d !== undefined);
  }
  console.log(`kill test: ${kills} kills, ${checked} saves checked, none lost`);
  assert.strictEqual(checked, kills);
});
