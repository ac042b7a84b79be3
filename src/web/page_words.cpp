/*
 * Gives the page's own fixed words as JSON in the language asked for. The Japanese wording is
 * itself what the translator is given to look up, not a separate key.
 */
#include "web/page_words.h"

#include "language/translator.h"

namespace orvenna::web {

nlohmann::json pageWords(language::Language language)
{
    const auto t = [&](std::string_view japanese) {
        return language::translator(language).shown(japanese);
    };
    return {{"cancel", t("キャンセル")},
            {"board", t("発車標")},
            {"addCustomColour", t("作成した色に追加")},
            {"badAddress", t("このアドレスのパラメーターは使えません")},
            {"plainPage", t("パラメーターなしで開く")},
            {"remindersUnavailable", t("このページには通知が許可されていないため、お知らせは届きません")}};
}

}  // namespace orvenna::web
