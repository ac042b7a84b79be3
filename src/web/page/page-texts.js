// The page's own words around the board, in each of its languages.
export const pageTexts = {
    ja: { language: '言語', cancel: 'キャンセル', board: '発車標', ja: '日本語', en: '英語' },
    en: { language: 'Language', cancel: 'Cancel', board: 'Departure board', ja: 'Japanese', en: 'English' },
};
