// The page's own words around the board; a language without its own has the English ones.
export const pageTexts = {
    ja: { language: '言語', cancel: 'キャンセル', board: '発車標', narrationLog: '案内の記録' },
    en: { language: 'Language', cancel: 'Cancel', board: 'Departure board', narrationLog: 'What the board said' },
};
