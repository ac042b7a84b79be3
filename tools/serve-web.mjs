// usage: node serve-web.mjs FOLDER [PORT]
// Serves a folder on 127.0.0.1 (PORT, or one the system picks) and prints the
// page's address; for the page and its tests. Only files below the folder are served.
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, resolve, sep } from 'node:path';

const kTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.woff2': 'font/woff2',
    '.wav': 'audio/wav',
    '.txt': 'text/plain; charset=utf-8',
    '.gz': 'application/gzip',
};

export function serve(folder, port = 0) {
    const root = resolve(folder);
    const server = createServer((request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
        let file = normalize(join(root, path));
        if (file !== root && !file.startsWith(root + sep)) {
            response.writeHead(403).end();
            return;
        }
        try {
            if (statSync(file).isDirectory())
                file = join(file, 'index.html');
            const size = statSync(file).size;
            response.writeHead(200, { 'Content-Type': kTypes[extname(file)] ?? 'application/octet-stream',
                'Content-Length': size, 'Cache-Control': 'no-cache' });
            createReadStream(file).pipe(response);
        } catch {
            response.writeHead(404).end();
        }
    });
    return new Promise((done) => server.listen(port, '127.0.0.1', () => done(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const server = await serve(process.argv[2], Number(process.argv[3] ?? 0));
    console.log(`http://127.0.0.1:${server.address().port}/`);
}
