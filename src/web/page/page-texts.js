// The page's own words around the board, in each of its languages.
export const pageTexts = {
    ja: { language: '言語', cancel: 'キャンセル', board: '発車標', narrationLog: '案内の記録', ja: '日本語', en: '英語' },
    en: { language: 'Language', cancel: 'Cancel', board: 'Departure board', narrationLog: 'What the board said', ja: 'Japanese', en: 'English' },
};
