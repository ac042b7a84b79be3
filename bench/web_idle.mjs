// usage: node bench/web_idle.mjs WEB_FOLDER SECONDS ROUNDS
// The idle page against a static page that shows the same thing: the page's
// own DOM as it stands once idle, its canvas replaced by an image of the
// canvas's pixels, its scripts removed. Each is opened in a browser of its own
// (Debian's headless chromium), left for a settling spell, then measured over
// SECONDS: the CPU time of all the browser's processes and of the page's
// renderer (as the browser's task manager counts them), the main thread's task
// time (the `performance` timings' TaskDuration), and, at the end, the
// renderer's resident memory and the script heap in use. The two alternate in
// order over ROUNDS rounds. Prints one line per measure:
//   round what allCpuMs rendererCpuMs taskMs heapMiB rendererRssMiB allRssMiB
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import process from 'node:process';
import { fileURLToPath } from 'node:url';
import { serve } from '../tools/serve-web.mjs';

const root = dirname(dirname(fileURLToPath(import.meta.url)));
const require = createRequire(join(root, 'tests/web/package.json'));
const { chromium } = require('playwright-core');  // the page's tests' copy

const [folder, secondsText, roundsText] = process.argv.slice(2);
const seconds = Number(secondsText);
const rounds = Number(roundsText);
// The page at 07:20 at the real rate, no train chosen: what the desktop's idle window shows.
const kIdleQuery = '?clock=07:20&rate=1';
const kStaticPath = 'static-board.html';
const kSettleMs = 3000;
const kFlags = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
const flags = process.getuid?.() === 0 ? [...kFlags, '--no-sandbox'] : kFlags;
const viewport = { width: 1024, height: 900 };

const server = await serve(folder);
const address = `http://127.0.0.1:${server.address().port}/`;

async function launch() {
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: flags });
    const context = await browser.newContext({ viewport });
    return { browser, context, page: await context.newPage() };
}

async function openIdle(page) {
    await page.goto(`${address}${kIdleQuery}`);
    await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
    await page.evaluate(() => navigator.serviceWorker?.ready);
}

// The idle page's DOM with no script, its canvas an image of the same pixels
// at the same size, and the board's font declared in the style sheet instead
// of loaded by the script.
async function staticCopy() {
    const { browser, page } = await launch();
    try {
        await openIdle(page);
        await page.waitForTimeout(kSettleMs);
        return await page.evaluate(() => {
            const canvas = document.getElementById('board-canvas');
            const copy = document.documentElement.cloneNode(true);
            const image = Object.assign(document.createElement('img'), { id: canvas.id, src: canvas.toDataURL() });
            image.setAttribute('style', canvas.getAttribute('style') ?? '');
            image.style.width = `${canvas.getBoundingClientRect().width}px`;
            image.style.height = `${canvas.getBoundingClientRect().height}px`;
            copy.querySelector('#board-canvas').replaceWith(image);
            for (const script of copy.querySelectorAll('script, link[rel=manifest]'))
                script.remove();
            const chosen = document.getElementById('language').value;
            copy.querySelector(`#language option[value="${chosen}"]`)?.setAttribute('selected', '');
            const font = performance.getEntriesByType('resource').map((e) => e.name).find((n) => n.includes('/fonts/'));
            const style = document.createElement('style');
            style.textContent = `@font-face { font-family: "Board Gothic"; src: url(${font}); font-display: block; }`;
            copy.querySelector('head').append(style);
            return `<!DOCTYPE html>\n${copy.outerHTML}`;
        });
    } finally {
        await browser.close();
    }
}

const staticHtml = await staticCopy();

// Kibibytes resident of a process, from its status file.
const rssKiB = (pid) => {
    try {
        return Number(/VmRSS:\s+(\d+)/.exec(readFileSync(`/proc/${pid}/status`, 'utf8'))[1]);
    } catch {
        return 0;
    }
};

async function measure(what) {
    const { browser, context, page } = await launch();
    try {
        if (what === 'idle') {
            await openIdle(page);
        } else {
            await context.route(`${address}${kStaticPath}`, (route) =>
                route.fulfill({ contentType: 'text/html; charset=utf-8', body: staticHtml }));
            await page.goto(`${address}${kStaticPath}`);
            await page.evaluate(() => document.fonts.ready);
        }
        await page.waitForTimeout(kSettleMs);
        const pageSession = await context.newCDPSession(page);
        const browserSession = await browser.newBrowserCDPSession();
        await pageSession.send('Performance.enable');
        const metrics = async () => Object.fromEntries(
            (await pageSession.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
        const processes = async () => (await browserSession.send('SystemInfo.getProcessInfo')).processInfo;
        const [before, cpuBefore] = [await metrics(), await processes()];
        await new Promise((done) => setTimeout(done, seconds * 1000));
        const [after, cpuAfter] = [await metrics(), await processes()];
        const cpuOf = (list, pid) => list.find((p) => p.id === pid)?.cpuTime ?? 0;
        const spent = cpuAfter.map((p) => ({ ...p, ms: (p.cpuTime - cpuOf(cpuBefore, p.id)) * 1000 }));
        const renderers = spent.filter((p) => p.type === 'renderer');
        // The page's renderer: the one that worked the most (a spare one may wait beside it).
        const renderer = renderers.reduce((a, b) => (b.ms > a.ms || (b.ms === a.ms && rssKiB(b.id) > rssKiB(a.id)) ? b : a));
        const allMs = spent.reduce((sum, p) => sum + p.ms, 0);
        const allRss = spent.reduce((sum, p) => sum + rssKiB(p.id), 0);
        return [allMs, renderer.ms, (after.TaskDuration - before.TaskDuration) * 1000,
            after.JSHeapUsedSize / 2 ** 20, rssKiB(renderer.id) / 1024, allRss / 1024].map((v) => v.toFixed(1));
    } finally {
        await browser.close();
    }
}

try {
    for (let round = 1; round <= rounds; ++round) {
        const order = round % 2 ? ['idle', 'static'] : ['static', 'idle'];
        for (const what of order)
            console.log([round, what, ...(await measure(what))].join(' '));
    }
} finally {
    server.close();
}
