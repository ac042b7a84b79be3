// Runs orvenna-sim.wasm, the simulator built for WASI, under node with the
// arguments, standard streams and exit status of the native orvenna-sim. The
// whole file system is open to it, as to a native program.
import { readFile } from 'node:fs/promises';
import process from 'node:process';
import { WASI } from 'node:wasi';

const kAgain = 6;  // WASI's EAGAIN

// One open folder, "/", for every name, and the working folder as PWD, which
// the program enters first: relative names are then relative to it, as
// natively. A second open folder "." would take absolute names as its own.
const wasi = new WASI({
    version: 'preview1',
    args: ['orvenna-sim', ...process.argv.slice(2)],
    env: { PWD: process.cwd() },
    preopens: { '/': '/' },
    returnOnExit: true,
});
const imports = wasi.getImportObject();

// Node gives a child its pipes non-blocking, and a write to a full one fails
// at once: the program waits for room instead, as it would natively.
const pause = new Int32Array(new SharedArrayBuffer(4));
const write = imports.wasi_snapshot_preview1.fd_write;
imports.wasi_snapshot_preview1.fd_write = (...args) => {
    for (;;) {
        const error = write(...args);
        if (error !== kAgain)
            return error;
        Atomics.wait(pause, 0, 0, 1);
    }
};

const module = await WebAssembly.compile(await readFile(new URL('orvenna-sim.wasm', import.meta.url)));
const instance = await WebAssembly.instantiate(module, imports);
process.exitCode = wasi.start(instance);
