// Paints what the core lists, in its order, on a canvas in device pixels, and
// measures text in the board's font for the core's layout of captions.
const kSystemColours = {
    'sys:WindowBackground': 'Canvas',
    'sys:WindowText': 'CanvasText',
    'sys:ButtonFace': 'ButtonFace',
    'sys:ButtonText': 'ButtonText',
};
const kFontFamily = '"Board Gothic", sans-serif';
const kDesignDpi = 96;

export function cssColour(colour) {
    if (colour in kSystemColours)
        return kSystemColours[colour];
    const bgr = parseInt(colour.slice(2), 16);
    const hex = ((bgr & 0xff) << 16 | (bgr & 0xff00) | (bgr >> 16) & 0xff).toString(16).padStart(6, '0');
    return `#${hex}`;
}

const fontOf = (pixels, bold) => `${bold ? 'bold ' : ''}${pixels}px ${kFontFamily}`;

// The page's side of the core's text layout.
export class TextMeasure {
    constructor() {
        this.context = new OffscreenCanvas(1, 1).getContext('2d');
    }

    use(pixels, bold) {
        this.context.font = fontOf(pixels, bold);
        return this.context;
    }

    width(text, pixels, bold) {
        return this.use(pixels, bold).measureText(text).width;
    }

    // How many leading characters of the text fit in `width` pixels.
    fit(text, pixels, bold, width) {
        const c = this.use(pixels, bold);
        const characters = Array.from(text);
        let low = 0;
        let high = characters.length;
        while (low < high) {
            const middle = Math.ceil((low + high) / 2);
            if (c.measureText(characters.slice(0, middle).join('')).width <= width)
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

    // A line's height: the font's ascent and descent.
    height(pixels, bold) {
        const m = this.use(pixels, bold).measureText('M');
        return Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
    }

    ascent(pixels, bold) {
        return this.use(pixels, bold).measureText('M').fontBoundingBoxAscent;
    }
}

// The device pixels an item of the paint list can touch: [left, top, right, bottom].
// A label's border, stroked half a pixel inside its box, reaches a pixel out
// of a box narrower than two pixels.
function bounds(item) {
    if ('label' in item) {
        const [l, t, r, b] = item.rect;
        const [cl, ct, cr, cb] = item.clip;
        return [Math.min(l, cl) - 1, Math.min(t, ct) - 1, Math.max(r, cr) + 1, Math.max(b, cb) + 1];
    }
    const [x1, y1] = item.from;
    const [x2, y2] = item.to;
    return [Math.min(x1, x2), Math.min(y1, y2), Math.max(x1, x2) + 1, Math.max(y1, y2) + 1];
}

const overlap = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];

// Where the new list paints differently from the shown one: the bounds of each
// item, old and new, that is not the same at its place in the list.
function changedAreas(shown, keys, items) {
    const areas = [];
    for (let i = 0; i < Math.max(keys.length, shown.keys.length); ++i) {
        if (keys[i] === shown.keys[i])
            continue;
        if (i < shown.items.length)
            areas.push(bounds(shown.items[i]));
        if (i < items.length)
            areas.push(bounds(items[i]));
    }
    return areas;
}

export class Painter {
    constructor(canvas, design, measure) {
        this.canvas = canvas;
        this.design = design;
        this.measure = measure;
        this.width = design.form.width / design.form.twipsPerPixel;
        this.height = design.form.height / design.form.twipsPerPixel;
        this.scale = 1;
        this.shown = null;  // the list last painted, and its items as text
    }

    // Sizes the canvas for `scale` CSS pixels a design pixel on this device;
    // gives the device pixels to the inch that the core lays the board out at.
    resize(scale) {
        this.scale = scale;
        const ratio = window.devicePixelRatio || 1;
        this.dpi = Math.round(kDesignDpi * scale * ratio);
        const device = this.dpi / kDesignDpi;
        this.canvas.width = Math.round(this.width * device);
        this.canvas.height = Math.round(this.height * device);
        this.canvas.style.width = `${this.canvas.width / ratio}px`;
        this.canvas.style.height = `${this.canvas.height / ratio}px`;
        this.shown = null;  // a new size clears the canvas: all of it is painted again
        return this.dpi;
    }

    // Paints the list; after the first time, only where it differs from the
    // list painted before, so that an animation of a few pixels repaints (and
    // the browser redraws) only those pixels.
    paint(items) {
        const c = this.canvas.getContext('2d');
        const keys = items.map((item) => JSON.stringify(item));
        const dirty = this.shown ? changedAreas(this.shown, keys, items) : [[0, 0, this.canvas.width, this.canvas.height]];
        this.shown = { keys, items };
        if (dirty.length === 0)
            return;
        c.save();
        c.setTransform(1, 0, 0, 1, 0, 0);
        c.beginPath();
        for (const [left, top, right, bottom] of dirty)
            c.rect(left, top, right - left, bottom - top);
        c.clip();
        c.fillStyle = cssColour(this.design.form.back);
        for (const [left, top, right, bottom] of dirty)
            c.fillRect(left, top, right - left, bottom - top);
        for (const item of items) {
            if (!dirty.some((area) => overlap(area, bounds(item))))
                continue;
            if ('label' in item)
                this.paintLabel(c, item);
            else
                this.paintLine(c, item);
        }
        c.restore();
    }

    // Both ends drawn, through the pixels' centres.
    paintLine(c, line) {
        c.fillStyle = cssColour(line.colour);
        const [x1, y1] = line.from;
        const [x2, y2] = line.to;
        const steps = Math.max(Math.abs(x2 - x1), Math.abs(y2 - y1));
        for (let i = 0; i <= steps; i += line.dotted ? 2 : 1) {
            const t = steps === 0 ? 0 : i / steps;
            c.fillRect(Math.round(x1 + (x2 - x1) * t), Math.round(y1 + (y2 - y1) * t), 1, 1);
        }
    }

    paintLabel(c, label) {
        const [left, top, right, bottom] = label.rect;
        const fore = cssColour(label.fore);
        if (label.back !== null) {
            c.fillStyle = cssColour(label.back);
            c.fillRect(left, top, right - left, bottom - top);
        }
        if (label.border === 1) {
            c.strokeStyle = fore;
            c.lineWidth = 1;
            c.strokeRect(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
        } else if (label.border === 2) {
            // A sunken edge: shadow above and to the left, light below and to the right.
            c.fillStyle = '#a0a0a0';
            c.fillRect(left, top, right - left, 1);
            c.fillRect(left, top, 1, bottom - top);
            c.fillStyle = '#ffffff';
            c.fillRect(left, bottom - 1, right - left, 1);
            c.fillRect(right - 1, top, 1, bottom - top);
        }
        const [pixels, bold] = label.font;
        if (!label.lines && !label.sideways)
            return;
        c.save();
        const [cl, ct, cr, cb] = label.clip;
        c.beginPath();
        c.rect(cl, ct, cr - cl, cb - ct);
        c.clip();
        c.fillStyle = fore;
        c.font = fontOf(pixels, bold);
        c.textBaseline = 'alphabetic';
        const ascent = this.measure.ascent(pixels, bold);
        if (label.sideways) {
            // The line's top faces right: a quarter turn clockwise.
            const [text, x, y] = label.sideways;
            c.translate(x, y);
            c.rotate(Math.PI / 2);
            c.fillText(text, 0, ascent);
        } else {
            for (const [text, x, y] of label.lines)
                c.fillText(text, x, y + ascent);
        }
        c.restore();
    }
}
