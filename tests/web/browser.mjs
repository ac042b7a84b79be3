// Debian's chromium, headless, in a profile of its own made for the run, on
// the page's folder served on 127.0.0.1.
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import process from 'node:process';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/serve-web.mjs';

// Playwright adds --headless itself.
const kFlags = ['--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--autoplay-policy=no-user-gesture-required'];

export const webBuild = process.env.ORVENNA_WEB_BUILD;
export const webFolder = join(webBuild, readFileSync(join(webBuild, 'web-folder.txt'), 'utf8').trim());

// Opens the browser on the served folder; `close` ends both and removes the profile.
export async function openBrowser({ width = 800, height = 600, scale = 1 } = {}) {
    const server = await serve(webFolder);
    const profile = mkdtempSync(join(tmpdir(), 'orvenna-web-profile-'));
    const flags = process.getuid?.() === 0 ? [...kFlags, '--no-sandbox'] : kFlags;
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: '/usr/bin/chromium',
        headless: true,
        args: flags,
        viewport: { width, height },
        deviceScaleFactor: scale,
    }).catch((error) => {
        server.close();
        rmSync(profile, { recursive: true, force: true });
        throw error;
    });
    const errors = [];
    context.on('page', (page) => page.on('pageerror', (error) => errors.push(error)));
    return {
        context,
        errors,
        address: `http://127.0.0.1:${server.address().port}/`,
        async open(query) {
            const page = context.pages()[0] ?? (await context.newPage());
            page.on('pageerror', (error) => errors.push(error));
            await page.goto(`${this.address}${query}`);
            await page.waitForSelector('body[data-ready=true]', { timeout: 30000 });
            return page;
        },
        async close() {
            await context.close();
            server.close();
            rmSync(profile, { recursive: true, force: true });
        },
    };
}
