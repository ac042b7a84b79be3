// The message box and the colour dialog as modal DOM dialogs. Each resolves
// when it closes; the page and the board's timers go on meanwhile.
import { cssColour } from './painter.js';

const toBgr = (css) => {
    const rgb = parseInt(css.slice(1), 16);
    return (rgb & 0xff) << 16 | (rgb & 0xff00) | (rgb >> 16) & 0xff;
};
const bgrText = (bgr) => `0x${bgr.toString(16).padStart(6, '0')}`;

export class Dialogs {
    constructor(caption, cancelText) {
        this.caption = caption;
        document.getElementById('colour-cancel').textContent = cancelText;
    }

    messageBox(text) {
        const dialog = document.getElementById('message-box');
        document.getElementById('message-box-caption').textContent = this.caption;
        document.getElementById('message-box-text').textContent = text;
        return new Promise((resolve) => {
            dialog.addEventListener('close', () => resolve(), { once: true });
            dialog.showModal();
        });
    }

    // Resolves to the colour chosen (0xBBGGRR), or -1 when cancelled.
    chooseColour(customColours) {
        const dialog = document.getElementById('colour-dialog');
        document.getElementById('colour-dialog-caption').textContent = this.caption;
        const input = document.getElementById('colour-value');
        const custom = document.getElementById('custom-colours');
        custom.replaceChildren(...customColours.map((bgr) => {
            const swatch = document.createElement('button');
            swatch.type = 'button';
            const css = cssColour(bgrText(bgr));
            swatch.style.background = css;
            swatch.setAttribute('aria-label', css);
            swatch.addEventListener('click', () => (input.value = css));
            return swatch;
        }));
        dialog.returnValue = '';
        return new Promise((resolve) => {
            dialog.addEventListener('close', () => resolve(dialog.returnValue === 'ok' ? toBgr(input.value) : -1),
                { once: true });
            dialog.showModal();
        });
    }
}
