// The Qt window (the Linux build's orvenna) on an X display of its own
// (xvfb-run -a), with a home and configuration of the run's own, for the
// page's tests to read its pixels.
import { spawn, execFile } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import process from 'node:process';
import { createInterface } from 'node:readline';
import { promisify } from 'node:util';

// Starts the window, prints where it is (or "none" when the program ended or
// two minutes went by without a window), and keeps it open until its standard
// input closes.
const kShowWindow = String.raw`
"$@" & pid=$!
deadline=$((SECONDS + 120))
window=
while [ -z "$window" ] && kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $deadline ]; do
    window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] || sleep 0.1
done
if [ -z "$window" ]; then
    echo none
    kill "$pid" 2>/dev/null
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "$DISPLAY $XAUTHORITY $window $WIDTH $HEIGHT"
cat >/dev/null
kill "$pid"
wait "$pid"`;

// Opens `orvenna ARGS` (with --no-settings); `close` ends it and its display.
export async function openQtWindow(orvenna, args) {
    const home = mkdtempSync(join(tmpdir(), 'orvenna-web-qt-'));
    const env = { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, 'config'), XDG_RUNTIME_DIR: home,
        QT_QPA_PLATFORM: 'xcb' };
    const shell = spawn('xvfb-run', ['-a', '-s', '-screen 0 1024x768x24', 'bash', '-c', kShowWindow, 'show-window',
        orvenna, '--no-settings', ...args], { env, stdio: ['pipe', 'pipe', 'inherit'] });
    const ended = once(shell, 'exit');
    const [line] = await once(createInterface({ input: shell.stdout }), 'line');
    const [display, xauthority, window, width, height] = line.split(' ');
    if (window === undefined) {
        rmSync(home, { recursive: true, force: true });
        throw new Error(`${orvenna} ${args.join(' ')} showed no window`);
    }
    return {
        width: Number(width),
        height: Number(height),
        // The window's pixels now, as rows of RGB bytes.
        async pixels() {
            const { stdout } = await promisify(execFile)('import', ['-window', window, '-depth', '8', 'rgb:-'],
                { env: { ...env, DISPLAY: display, XAUTHORITY: xauthority }, encoding: 'buffer', maxBuffer: 1 << 24,
                    timeout: 60000 });
            return stdout;
        },
        async close() {
            shell.stdin.end();
            await ended;
            rmSync(home, { recursive: true, force: true });
        },
    };
}
