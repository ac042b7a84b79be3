// Debian's firefox-esr, headless, driven through its own remote protocol
// (Marionette: JSON messages over TCP, each as "length:text"), with no driver
// program or npm package: for the page's tests and screenshots in Firefox.
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { join } from 'node:path';
import process from 'node:process';
import { setTimeout as delay } from 'node:timers/promises';

// A port of the system's choosing, written to the profile; and no calls home:
// no update, telemetry, first-run page or default-browser question.
const kPreferences = {
    'marionette.port': 0,
    'app.update.disabledForTesting': true,
    'browser.shell.checkDefaultBrowser': false,
    'browser.startup.homepage_override.mstone': 'ignore',
    'datareporting.policy.dataSubmissionEnabled': false,
    'datareporting.healthreport.uploadEnabled': false,
    'toolkit.telemetry.reportingpolicy.firstRun': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'browser.safebrowsing.update.enabled': false,
};
const kElement = 'element-6066-11e4-a52e-4f735466cecf';

// A connection's messages: the server's greeting first, then answers
// [1, id, error, result] to commands [0, id, name, parameters].
class Connection {
    constructor(socket) {
        this.socket = socket;
        this.received = Buffer.alloc(0);
        this.waiting = new Map();
        this.next = 1;
        this.greeted = new Promise((resolve) => (this.greet = resolve));
        socket.on('data', (chunk) => this.take(chunk));
    }

    take(chunk) {
        this.received = Buffer.concat([this.received, chunk]);
        for (;;) {
            const colon = this.received.indexOf(':');
            const length = Number(this.received.subarray(0, colon).toString());
            if (colon < 0 || this.received.length < colon + 1 + length)
                return;
            const message = JSON.parse(this.received.subarray(colon + 1, colon + 1 + length).toString());
            this.received = this.received.subarray(colon + 1 + length);
            if (!Array.isArray(message)) {
                this.greet(message);
                continue;
            }
            const [, id, error, result] = message;
            const { resolve, reject } = this.waiting.get(id);
            this.waiting.delete(id);
            if (error)
                reject(new Error(`${error.error}: ${error.message}`));
            else
                resolve(result);
        }
    }

    send(name, parameters = {}) {
        const id = this.next++;
        const text = Buffer.from(JSON.stringify([0, id, name, parameters]));
        this.socket.write(`${text.length}:`);
        this.socket.write(text);
        return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject }));
    }
}

// Starts firefox-esr on a profile in `folder` (which the caller removes
// afterwards; the browser's home and cache folders go there too) with a
// window of width × height CSS pixels.
export async function openFirefox(folder, { width = 800, height = 600 } = {}) {
    const profile = join(folder, 'profile');
    mkdirSync(profile, { recursive: true });
    writeFileSync(join(profile, 'user.js'), Object.entries(kPreferences)
        .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`).join(''));
    const env = { ...process.env, HOME: folder, XDG_CACHE_HOME: join(folder, 'cache'),
        XDG_CONFIG_HOME: join(folder, 'config'), MOZ_HEADLESS_WIDTH: String(width), MOZ_HEADLESS_HEIGHT: String(height) };
    const browser = spawn('firefox-esr', ['--headless', '--marionette', '--no-remote', '--profile', profile],
        { env, stdio: 'ignore' });
    const exited = once(browser, 'exit');
    const portFile = join(profile, 'MarionetteActivePort');
    const started = Date.now();
    while (!existsSync(portFile)) {
        if (browser.exitCode !== null || Date.now() - started > 60000)
            throw new Error('firefox-esr did not open its remote port');
        await delay(50);
    }
    const socket = connect(Number(readFileSync(portFile, 'utf8')), '127.0.0.1');
    const connection = new Connection(socket);
    await connection.greeted;
    await connection.send('WebDriver:NewSession', { capabilities: { alwaysMatch: { pageLoadStrategy: 'normal' } } });
    await connection.send('WebDriver:SetWindowRect', { width, height });

    const find = async (css) => (await connection.send('WebDriver:FindElement', { using: 'css selector', value: css })).value[kElement];
    return {
        goto: (url) => connection.send('WebDriver:Navigate', { url }),
        // The value of a function's body run in the page, a promise's once it settles.
        async evaluate(body, ...args) {
            return (await connection.send('WebDriver:ExecuteScript', { script: body, args })).value;
        },
        // Waits until the body's value is true, checking every tenth of a second.
        async waitFor(body, { timeout = 30000, args = [] } = {}) {
            const until = Date.now() + timeout;
            while (!(await this.evaluate(body, ...args))) {
                if (Date.now() > until)
                    throw new Error(`waited ${timeout} ms for: ${body}`);
                await delay(100);
            }
        },
        // A click at the middle of the element, as a pointer makes it.
        async click(css) {
            await connection.send('WebDriver:ElementClick', { id: await find(css) });
        },
        // The viewport as PNG bytes.
        async screenshot() {
            return Buffer.from((await connection.send('WebDriver:TakeScreenshot', {})).value, 'base64');
        },
        async close() {
            await connection.send('Marionette:Quit', { flags: ['eForceQuit'] }).catch(() => {});
            socket.destroy();
            if (browser.exitCode === null)
                await exited;
        },
    };
}
