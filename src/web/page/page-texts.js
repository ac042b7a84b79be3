// The page's own words around the board; a language without its own has the English ones.
export const pageTexts = {
    ja: { cancel: 'キャンセル', board: '発車標',
        addCustomColour: '作成した色に追加', badAddress: 'このアドレスのパラメーターは使えません', plainPage: 'パラメーターなしで開く',
        remindersUnavailable: 'このページには通知が許可されていないため、お知らせは届きません' },
    en: { cancel: 'Cancel', board: 'Departure board',
        addCustomColour: 'Add to custom colours', badAddress: 'The page cannot take a parameter of this address',
        plainPage: 'Open the page without parameters',
        remindersUnavailable: 'Reminders cannot come: the browser does not let this page show notifications' },
};
