// The rider's settings between visits: the core's settings text, kept whole in
// the browser's storage. A browser that keeps nothing (storage refused) gives
// the design's settings, and the settings hold for the visit only.
const kKey = 'orvenna.settings';

export function storedSettings() {
    try {
        return localStorage.getItem(kKey) ?? '';
    } catch {
        return '';
    }
}

export function keepSettings(text) {
    try {
        localStorage.setItem(kKey, text);
    } catch (error) {
        console.warn(`orvenna: the settings cannot be kept: ${error.message}`);
    }
}
