// usage: node web-budgets.mjs FOLDER
// The page's size budgets: its module, orvenna-board.wasm, and the whole folder,
// which a visit fetches and the service worker keeps. Prints both against their
// budgets and fails when either is exceeded; the page's tests check the same.
import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import process from 'node:process';

export const kModuleBudget = 600 * 1024;
export const kFolderBudget = 1536 * 1024;

// Bytes of the module and of every file of the folder.
export function sizes(folder) {
    const files = readdirSync(folder, { recursive: true }).map((f) => join(folder, f)).filter((f) => statSync(f).isFile());
    return {
        module: statSync(join(folder, 'orvenna-board.wasm')).size,
        folder: files.reduce((total, f) => total + statSync(f).size, 0),
    };
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const folder = process.argv[2];
    const { module, folder: all } = sizes(folder);
    console.log(`orvenna-board.wasm: ${module} bytes (budget ${kModuleBudget})`);
    console.log(`${folder}/: ${all} bytes (budget ${kFolderBudget})`);
    process.exitCode = module < kModuleBudget && all < kFolderBudget ? 0 : 1;
}
