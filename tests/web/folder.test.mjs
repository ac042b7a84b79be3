// The page's folder as the build makes it: within its size budgets, with each
// catalogue of po/ as a file of its own that the module does not carry.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { dirname, join, sep } from 'node:path';
import process from 'node:process';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { gunzipSync } from 'node:zlib';
import { kFolderBudget, kModuleBudget, sizes } from '../../tools/web-budgets.mjs';
import { webFolder } from './browser.mjs';

const poFolder = fileURLToPath(new URL('../../po/', import.meta.url));
const catalogues = readdirSync(poFolder).filter((f) => f.endsWith('.po'));

test('the module and the folder are within their budgets', () => {
    const { module, folder } = sizes(webFolder);
    assert.ok(module < kModuleBudget, `orvenna-board.wasm is ${module} bytes`);
    assert.ok(folder < kFolderBudget, `the folder is ${folder} bytes`);
    // 600 KiB and 1.5 MiB, as a hand count.
    assert.deepEqual([kModuleBudget, kFolderBudget], [614400, 1572864]);
});

test('each catalogue is a compressed file of the folder, and only the simulator carries them', () => {
    const board = readFileSync(join(webFolder, 'orvenna-board.wasm'));
    const simulator = readFileSync(join(dirname(process.env.ORVENNA_WASM_SIM), 'orvenna-sim.wasm'));
    assert.ok(catalogues.includes('en.po'));
    for (const po of catalogues) {
        const text = readFileSync(join(poFolder, po));
        assert.deepEqual(gunzipSync(readFileSync(join(webFolder, 'languages', `${po}.gz`))), text, po);
        // A catalogue's first line, its own comment, shows whether a module holds it.
        const firstLine = text.subarray(0, text.indexOf('\n'));
        assert.ok(firstLine.length > 10, po);
        assert.ok(simulator.includes(firstLine), po);
        assert.ok(!board.includes(firstLine), po);
    }
});

test('the service worker keeps every file of the folder that the page fetches, and the folder has no other', () => {
    const worker = readFileSync(join(webFolder, 'service-worker.js'), 'utf8');
    const kept = JSON.parse(/const kFiles = (\[.*\]);/.exec(worker)[1].replaceAll("'", '"'));
    const present = readdirSync(webFolder, { recursive: true })
        .filter((f) => statSync(join(webFolder, f)).isFile()).map((f) => f.split(sep).join('/'));
    // Beside them: the worker itself and the fonts' licences and notes, which no page fetches.
    const unfetched = present.filter((f) => f === 'service-worker.js' || /^fonts\/.*\.txt$/.test(f));
    assert.ok(unfetched.includes('fonts/README.txt'));
    assert.deepEqual(present.filter((f) => !unfetched.includes(f)).toSorted(), kept.filter((f) => f !== './').toSorted());
});
