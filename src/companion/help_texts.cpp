/*
 * Puts together the two help texts, how to use the program and what this run of it uses, from
 * Japanese sentences looked up one by one under the companion's context. Line breaks, bullets and
 * the program's name in the version line are added here, so the catalogue is asked for words only.
 */
#include "companion/help_texts.h"

#include "companion/companion_texts.h"
#include "language/translator.h"
#include "program_version.h"

namespace orvenna::companion {

namespace {

std::string shown(std::string_view japanese, language::Language language)
{
    return language::translator(language).shown(japanese, kCompanionContext);
}

std::string filled(std::string_view pattern, std::initializer_list<language::Piece> pieces,
                   language::Language language)
{
    return language::translator(language).fill(pattern, pieces, kCompanionContext);
}

}  // namespace

std::string howToUseText(language::Language language)
{
    const auto t = [language](std::string_view japanese) { return shown(japanese, language); };
    // The Japanese sentence is itself what the catalogue is asked for, so a change of wording here
    // has to be matched there.
    return t("「クリックして選択」で五本の列車から一本を選ぶと、列車はコンピューターの時計に合わせて走ります。") + "\n\n" +
           t("盤面を右クリックする（またはメニューキー、Shift+F10）と、この窓のメニューが開きます。") + "\n• " +
           t("乗車案内を開く（Ctrl+T）：時刻表、列車のいる所、表示板の案内を別の窓に表示します。") + "\n• " +
           t("言語：すべての文字の言語を切り替えます。選んだ言語は次に起動したときも使われます。") + "\n\n" +
           t("コマンドラインでは --clock HH:MM でその時刻から時計を始め、--rate N で時計を N 倍の速さで進めます。");
}

std::string aboutText(language::Language language, const ProgramFiles& files)
{
    const auto t = [language](std::string_view japanese) { return shown(japanese, language); };
    // The note takes the path's place in the same pattern, so the settings line appears either
    // way.
    const std::string settings = files.settingsFile.empty() ? t("（この実行では使いません）") : files.settingsFile;
    // Brings its own blank line, so that nothing trails after the folder when the places are kept.
    const std::string places =
        files.placesKept ? std::string() : "\n\n" + t("Wayland では窓の位置をデスクトップが決めるため、位置は覚えません。");
    return std::string("Orvenna ") + kProgramVersion + "\n" + t("MIT ライセンス") + "\n\n" +
           filled("設定ファイル：{file}", {{"file", settings}}, language) + "\n" +
           filled("音声ファイル：{folder}", {{"folder", files.waveFolder}}, language) + places;
}

}  // namespace orvenna::companion
