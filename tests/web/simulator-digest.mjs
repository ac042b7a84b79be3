// The native simulator's output for the arguments, as a SHA-256 digest (a whole
// day's trace is tens of megabytes), to compare a browser's run with.
import { spawn } from 'node:child_process';
import { createHash } from 'node:crypto';
import process from 'node:process';

export function simulatorDigest(args) {
    return new Promise((resolve, reject) => {
        const child = spawn(process.env.ORVENNA_NATIVE_SIM, args);
        const digest = createHash('sha256');
        child.stdout.on('data', (chunk) => digest.update(chunk));
        child.on('error', reject);
        child.on('close', (status) => (status === 0 ? resolve(digest.digest('hex')) : reject(new Error(`status ${status}`))));
    });
}
