// The simulator built as WebAssembly, run by node, against the Linux build's:
// the same output byte for byte, the same messages and the same exit statuses.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';

const native = process.env.ORVENNA_NATIVE_SIM;
const wasm = process.env.ORVENNA_WASM_SIM;
const work = mkdtempSync(join(tmpdir(), 'orvenna-web-sim-'));
after(() => rmSync(work, { recursive: true, force: true }));

// Runs a simulator in the work folder; its standard output is kept as a digest
// (a day's trace is tens of megabytes), its standard error whole.
function run(command, args) {
    return new Promise((resolve, reject) => {
        const child = spawn(command[0], [...command.slice(1), ...args], { cwd: work });
        const digest = createHash('sha256');
        let bytes = 0;
        let err = '';
        child.stdout.on('data', (chunk) => {
            digest.update(chunk);
            bytes += chunk.length;
        });
        child.stderr.on('data', (chunk) => (err += chunk));
        child.on('error', reject);
        child.on('close', (status) => resolve({ status, bytes, out: digest.digest('hex'), err }));
    });
}

const both = (args) => Promise.all([run([native], args), run(['node', '--no-warnings', wasm], args)]);

function scenario(name, text) {
    writeFileSync(join(work, name), text);
    return name;
}

const day = (train, more = []) => ['--start', '00:00:00', '--for', '1d', '--train', train, '--seed', '1', ...more];

test('whole days, the board and the timetables are the same byte for byte', async (t) => {
    const cases = [
        ...['405', '413', '414', '425', '435'].map((train) => day(train)),
        ['--start', '06:30:00', '--for', '2d', '--train', '413', '--seed', '77', '--lang', 'en'],
        ['--dump-board'],
        ['--dump-board', '--lang', 'en'],
        ...['405', '413', '414', '425', '435'].map((train) => ['--timetable', train]),
        ['--timetable', '425', '--lang', 'en'],
    ];
    for (const args of cases) {
        await t.test(args.join(' '), async () => {
            const [want, got] = await both(args);
            assert.equal(want.status, 0);
            assert.ok(want.bytes > 0);
            assert.deepEqual(got, want);
        });
    }
});

test('scenarios with clicks, colours and message boxes give the same trace', async (t) => {
    const cases = [
        ['errands', '07:00:01 msgbox-wait 3s\n+0s menu mntoile\n+10s menu mntoile\n+5s colour 0x00FF00\n+0s menu bodymnu\n+1s menu mntell\n'],
        // The message box is still open when the time is up: its handler never ends.
        ['time-up', '07:00:01 msgbox-wait 2h\n+0s menu mntoile\n'],
        ['clicks', '+1s menu mnu405\n+2s click-at 300 300\n+1m colour cancel\n+0s menu hyojimnu\n+5m menu mnCancel\n'],
    ];
    for (const [name, text] of cases) {
        await t.test(name, async () => {
            const args = ['--start', '07:00:00', '--for', '1h', '--scenario', scenario(`${name}.scenario`, text)];
            const [want, got] = await both(args);
            assert.equal(want.status, 0, want.err);
            assert.deepEqual(got, want);
        });
    }
});

test('files are found by absolute names and by names relative to the working folder', async (t) => {
    const ride = scenario('named.scenario', '+1s menu mnu405\n');
    const forms = [
        ['relative', (name) => name],
        ['absolute', (name) => join(work, name)],
    ];
    for (const [form, named] of forms) {
        await t.test(form, async () => {
            const args = (who) => ['--start', '07:00:00', '--for', '10m', '--scenario', named(ride),
                '--trace', named(`${form}-${who}.trace`)];
            const [want, got] = await Promise.all([run([native], args('native')),
                run(['node', '--no-warnings', wasm], args('wasm'))]);
            assert.equal(want.status, 0, want.err);
            assert.equal(got.status, 0, got.err);
            const wanted = readFileSync(join(work, `${form}-native.trace`));
            assert.ok(wanted.length > 0);
            assert.ok(readFileSync(join(work, `${form}-wasm.trace`)).equals(wanted));
        });
    }
});

test('errors are told the same way, with the same exit status', async (t) => {
    const usage = 2;
    const lostOutput = 1;
    const cases = [
        [usage, ['--bogus']],
        [usage, ['--start', '25:00:00', '--for', '1s']],
        [usage, ['--start', '07:00:00', '--for', '0x10s']],
        [usage, ['--start', '07:00:00', '--for', '1e400s']],
        [usage, ['--start', '07:00:00', '--for', '+1s']],
        [usage, ['--start', '07:00:00', '--seed', '-1', '--for', '1s']],
        [usage, ['--start', '07:00:00', '--for', '1s', '--train']],
        [usage, ['--start', '07:00:00', '--for', '1s', '--trace', '/nonexistent/directory/trace']],
        [usage, ['--start', '07:00:00', '--for', '1s', '--scenario', 'missing.scenario']],
        [usage, ['--start', '07:00:00', '--for', '1s', '--scenario', '.']],
        [usage, ['--start', '07:00:00', '--for', '1s', '--scenario', scenario('bad.scenario', '+1s wave hello\n')]],
        [usage, ['--start', '07:00:00', '--for', '1s', '--scenario', scenario('delay.scenario', '+1.5.5s menu mnu405\n')]],
    ];
    for (const [status, args] of cases) {
        await t.test(args.join(' '), async () => {
            const [want, got] = await both(args);
            assert.equal(want.status, status);
            assert.deepEqual(got, want);
        });
    }
    await t.test('standard output on a full disk', async () => {
        const sh = (command) => run(['sh', '-c', `${command} --start 07:00:00 --for 1h --train 405 >/dev/full`], []);
        const [want, got] = await Promise.all([sh(`'${native}'`), sh(`node --no-warnings '${wasm}'`)]);
        assert.equal(want.status, lostOutput);
        assert.deepEqual(got, want);
    });
});
