// orvenna-sim in Chinese and Korean: whole days of every train, the timetable
// and the board dump show every text in the language, none left in Japanese.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/japanese_text.h"
#include "support/run_simulator.h"
#include "support/trace_texts.h"

namespace {

using orvenna::support::errandScenario;
using orvenna::support::runSimulator;
using orvenna::support::showsAt;
using orvenna::support::shownTexts;
using orvenna::support::traceLines;
using Json = nlohmann::json;

// Characters whose form is Japanese only (Chinese writes 发/發 for 発, 站 for
// 駅, 滨/濱 for 浜), and those of one Chinese script that the other writes
// otherwise: a text with one of them was left in Japanese or in the wrong script.
constexpr std::string_view kJapaneseOnly = "発駅乗転鉄続気込県両営広読売楽変図関浜";
// This list and the next run in parallel, 24 characters each, with the same word at the same
// place: 東 here, 东 there. A character that both scripts write alike must stay out of both, or
// correct text would fail.
constexpr std::string_view kTraditionalOnly = "東車發這個們來對會說國為過還進問開關點號線離達區";
constexpr std::string_view kSimplifiedOnly = "东车发这个们来对会说国为过还进问开关点号线离达区";

// A moment of a train and what the board shows then, as "CONTROL.Caption=TEXT".
struct Moment {
    // Compared as text with the train numbers that the day test loops over, so a moment of a train
    // outside that loop would never be checked.
    const char* train;
    const char* minute;  // HH:MM
    const char* text;
};

struct LanguageCase {
    // Given to --lang as it stands, and used in the scenario's name and the test's name.
    const char* code;
    // Chooses the test for leftover Japanese: Han characters prove nothing in a Chinese text, so
    // only kana count there, while Korean gets the wider isJapanese.
    bool writtenWithHan;
    // Empty for Korean, which has no second script to be confused with.
    std::string_view otherScript;  // characters that must not appear
    // All 16 must be filled in: a shorter row would leave null pointers, and no std::string can be
    // made from those.
    std::array<const char*, 16> stations;  // the line's stations, Tokyo first
    std::vector<Moment> moments;
};

// Each row runs through all three tests below, so a new language needs only a row here. The
// minutes are on the simulated clock of a day begun at midnight, and they hold for the seed and
// errands that the day test uses.
const LanguageCase kLanguages[] = {
    {"zh-Hans", true, kTraditionalOnly,
     {"东京", "新横滨", "小田原", "热海", "三岛", "新富士", "静冈", "挂川", "滨松", "丰桥", "三河安城", "名古屋",
      "岐阜羽岛", "米原", "京都", "新大阪"},
     {{"405", "00:00", "Label20.Caption=回声405号 开往新大阪"},
      {"405", "00:00", "Label21.Caption=7:10发---预计11:20到"},
      {"405", "06:52", "Label6.Caption=列车已驶入15号站台"},
      {"405", "07:54", "Label6.Caption=下一站：热海，人称“东方那不勒斯”。预计 8:00 到站"},
      {"405", "11:20", "Label6.Caption=新大阪站到了。感谢您的乘坐。"},
      {"414", "00:00", "Label21.Caption=12:00发---预计16:10到"},
      {"425", "15:12", "Label6.Caption=预计18点04分到达名古屋，19点02分到达京都"},
      {"435", "22:51", "Label6.Caption=希望69号从京都发车"}}},
    {"zh-Hant", true, kSimplifiedOnly,
     {"東京", "新橫濱", "小田原", "熱海", "三島", "新富士", "靜岡", "掛川", "濱松", "豐橋", "三河安城", "名古屋",
      "岐阜羽島", "米原", "京都", "新大阪"},
     {{"405", "00:00", "Label20.Caption=回聲405號 開往新大阪"},
      {"405", "00:00", "Label21.Caption=7:10發---預計11:20到"},
      {"405", "06:52", "Label6.Caption=列車已駛入第15月台"},
      {"405", "07:54", "Label6.Caption=下一站：熱海，人稱「東方拿坡里」。預計 8:00 到站"},
      {"405", "11:20", "Label6.Caption=新大阪站到了。感謝您的搭乘。"},
      {"414", "00:00", "Label21.Caption=12:00發---預計16:10到"},
      {"425", "15:12", "Label6.Caption=預計18點04分抵達名古屋，19點02分抵達京都"},
      {"435", "22:51", "Label6.Caption=希望69號從京都發車"}}},
    {"ko", false, {},
     {"도쿄", "신요코하마", "오다와라", "아타미", "미시마", "신후지", "시즈오카", "가케가와", "하마마쓰", "도요하시",
      "미카와안조", "나고야", "기후하시마", "마이바라", "교토", "신오사카"},
     {{"405", "00:00", "Label20.Caption=고다마 405호 신오사카행"},
      {"405", "00:00", "Label21.Caption=7:10 출발 – 11:20 도착 예정"},
      {"405", "06:52", "Label6.Caption=열차가 15번선에 들어왔습니다."},
      {"405", "11:20", "Label6.Caption=신오사카역에 도착했습니다. 이용해 주셔서 감사합니다."},
      {"414", "00:00", "Label21.Caption=12:00 출발 – 16:10 도착 예정"},
      {"435", "22:51", "Label6.Caption=노조미 69호가 교토를 출발했습니다."}}},
};

// The first of the characters that the text holds, or nothing.
std::optional<std::string> firstOf(std::string_view characters, const std::string& text)
{
    const std::string set(characters);
    // The loop has no step of its own: nextCodePoint moves i past one whole character. 発 takes
    // three bytes in UTF-8, so i goes from 0 to 3 and the piece searched for is bytes 0 to 2.
    for (std::size_t i = 0; i < set.size();) {
        const std::size_t start = i;
        orvenna::support::nextCodePoint(set, i);
        // Searching for the whole byte sequence is enough, as in valid UTF-8 a match cannot begin
        // inside another character.
        if (text.find(set.substr(start, i - start)) != std::string::npos)
            return set.substr(start, i - start);
    }
    // An empty set comes straight here, so it forbids nothing.
    return std::nullopt;
}

// Why a text is not all in the case's language, or nothing.
std::optional<std::string> leftOver(const LanguageCase& c, const std::string& text)
{
    if (c.writtenWithHan ? orvenna::support::hasKana(text) : orvenna::support::isJapanese(text))
        return "Japanese";
    // The Japanese forms are looked for in Korean texts too; the second set depends on the case.
    for (std::string_view set : {kJapaneseOnly, c.otherScript})
        if (const auto character = firstOf(set, text))
            return "the character " + *character;
    return std::nullopt;
}

// Holds no state of its own; it only carries the language, so three tests over three languages
// make nine runs.
class LanguageTraces : public ::testing::TestWithParam<LanguageCase> {};

// Runs the simulator once per train for a full day, checks every shown text for leftovers, then
// looks up the moments listed for that train.
TEST_P(LanguageTraces, WholeDaysOfEveryTrainShowEveryTextInTheLanguage)
{
    const LanguageCase& c = GetParam();
    const std::string scenario = errandScenario(std::string("errands-") + c.code);
    for (const char* train : {"405", "413", "414", "425", "435"}) {
        // The fixed start and seed make the run repeatable, without which the moments could not be
        // tied to a minute.
        const auto r = runSimulator(std::string("--start 00:00:00 --for 1d --seed 1 --lang ") + c.code +
                                    " --train " + train + " --scenario " + scenario);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto texts = shownTexts(traceLines(r.out));
        // Guards against an empty success: if the errands opened no message box, their texts would
        // go unchecked and nothing else would tell.
        bool anyMessage = false;
        for (const auto& [t, text] : texts) {
            // A leftover is recorded without ending the test, so one run lists them all.
            if (const auto why = leftOver(c, text))
                ADD_FAILURE() << train << " at " << t << ": " << *why << " in " << text;
            anyMessage = anyMessage || text.starts_with("msgbox=");
        }
        EXPECT_TRUE(anyMessage) << "the errands ran";
        for (const Moment& m : c.moments) {
            // One side is made a std::string so that the characters are compared; two plain
            // pointers would compare by address. Train 413 has no moments and gets the leftover
            // check alone.
            if (std::string(m.train) != train)
                continue;
            EXPECT_TRUE(showsAt(texts, m.minute, m.text)) << train << " " << m.minute << " " << m.text;
        }
    }
    std::filesystem::remove(scenario);
}

TEST_P(LanguageTraces, TheTimetableNamesTheStationsAsTheLineSignsThem)
{
    const LanguageCase& c = GetParam();
    const auto r = runSimulator(std::string("--timetable 405 --lang ") + c.code);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> stations;
    for (const Json& stop : Json::parse(r.out))
        stations.push_back(stop["station"]);
    // Compares the whole list, so a missing, extra or misplaced station fails as well as a wrong
    // name.
    EXPECT_EQ(stations, std::vector<std::string>(c.stations.begin(), c.stations.end()));
}

TEST_P(LanguageTraces, TheBoardDumpShowsEveryCaptionAndTooltipInTheLanguage)
{
    const LanguageCase& c = GetParam();
    const auto r = runSimulator(std::string("--dump-board --lang ") + c.code);
    ASSERT_EQ(r.status, 0) << r.err;
    const Json dump = Json::parse(r.out);
    int shown = 0;
    for (const char* part : {"labels", "buttons", "menus"})
        for (const Json& control : dump[part])
            for (const char* key : {"caption", "tooltip"})
                if (control.contains(key) && control[key].is_string()) {
                    // Counted because the conditions above pass silently over a missing or
                    // non-text key; the total checked below shows that the loops did find texts.
                    ++shown;
                    if (const auto why = leftOver(c, control[key]))
                        ADD_FAILURE() << control["name"] << "." << key << ": " << *why << " in " << control[key];
                }
    EXPECT_GT(shown, 100) << "the dump's texts were read";
    // The first label is the line's first station, 东京 in the zh-Hans case.
    EXPECT_EQ(dump["labels"][0]["caption"], c.stations[0]);
}

INSTANTIATE_TEST_SUITE_P(ChineseAndKorean, LanguageTraces, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                             // GoogleTest allows no hyphen in a test's name, so zh-Hans becomes
                             // zhHans.
                             std::string name(info.param.code);
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
