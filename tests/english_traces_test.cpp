// orvenna-sim in English: whole days of every train, the errands and the board dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/japanese_text.h"
#include "support/run_simulator.h"
#include "support/trace_texts.h"

namespace {

using orvenna::support::errandScenario;
using orvenna::support::isJapanese;
using orvenna::support::runSimulator;
using orvenna::support::showsAt;
using orvenna::support::shownTexts;
using orvenna::support::traceLines;
using Json = nlohmann::json;

// Hand-picked moments of each train: what the English board shows then.
struct Moment {
    const char* train;
    // Compared by the minute, so two rows may share one, as the two captions of train 405 at 07:26
    // do.
    const char* minute;  // HH:MM
    const char* text;    // CONTROL.Caption=TEXT or msgbox=TEXT
};
// Rows may stand in any order, since each train's run picks out its own by number.
const Moment kMoments[] = {
    {"405", "06:52", "Label6.Caption=The train has pulled in on track 15."},
    {"405", "00:00", "Label20.Caption=Kodama 405 Shin-Osaka"},
    {"405", "00:00", "Label21.Caption=Dep 7:10 – Due 11:20"},
    {"405", "07:13", "Label6.Caption=Next stop: Shin-Yokohama, due at 7:26."},
    {"405", "07:14", "Label6.Caption=Passing near Shinagawa. Upmarket homes on the hills to the right."},
    {"405", "07:24", "Label6.Caption=Arriving shortly at Shin-Yokohama, due at 7:26. Change here for the Yokohama Line."},
    {"405", "07:26", "Label6.Caption=Arrived at Shin-Yokohama."},
    {"405", "07:26", "Label6.Caption=Shin-Yokohama. This is Shin-Yokohama."},
    {"405", "07:27", "Label6.Caption=We have left Shin-Yokohama."},
    {"405", "07:54", "Label6.Caption=Next stop: Atami, known as the Naples of the East, due at 8:00."},
    {"405", "08:03", "Label6.Caption=We have entered the Shin-Tanna Tunnel."},
    {"405", "08:06", "Label6.Caption=In the Shin-Tanna Tunnel. Next stop: Mishima, due at 8:11."},
    {"405", "08:16", "Label6.Caption=There is a lovely clear view of Mount Fuji."},
    {"405", "10:37", "Label6.Caption=We will stop here for a few minutes."},
    {"405", "11:05", "Label6.Caption=Next stop: Shin-Osaka, the end of the line, due at 11:20."},
    {"405", "11:20", "Label6.Caption=We have arrived at Shin-Osaka. Thank you for travelling with us."},
    {"413", "10:03", "Label6.Caption=The train has pulled in on track 18."},
    {"413", "10:11", "Label6.Caption=This is Kodama 413 for Shin-Osaka."},
    {"413", "10:19", "Label6.Caption=Crossing the Tama River. Golf courses line its banks."},
    {"414", "00:00", "Label21.Caption=Dep 12:00 – Due 16:10"},
    {"414", "16:07", "Label6.Caption=Arriving shortly at Tokyo, the end of the line."},
    {"414", "16:10", "Label6.Caption=We have arrived at Tokyo. Thank you for travelling with us."},
    {"425", "15:12", "Label6.Caption=Due at Nagoya at 18:04 and Kyoto at 19:02."},
    {"435", "22:08", "Label6.Caption=Arrived at Nagoya."},
    {"435", "22:12", "Label6.Caption=Nozomi 69 has arrived on track 17."},
    {"435", "22:50", "Label6.Caption=Nozomi 69 has arrived at Kyoto."},
    {"435", "22:51", "Label6.Caption=Nozomi 69 has left Kyoto."},
    {"435", "23:24", "Label6.Caption=About two minutes to Shin-Osaka, the end of the line, due at 23:26."},
    {"435", "23:26", "Label6.Caption=Arrived at Shin-Osaka."},
};

// Each train runs from midnight for a full day with a fixed seed, so the random draws, and with
// them the texts shown, repeat from one test run to the next.
TEST(EnglishSimulator, WholeDaysOfEveryTrainShowNoJapanese)
{
    // One scenario file serves all five runs, so it is removed only after the loop.
    const std::string scenario = errandScenario("errands-en");
    for (const char* train : {"405", "413", "414", "425", "435"}) {
        const auto r = runSimulator(std::string("--start 00:00:00 --for 1d --lang en --seed 1 --train ") + train +
                                    " --scenario " + scenario);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto texts = shownTexts(traceLines(r.out));
        // Without this flag the test would still pass if the scenario opened no message box, and
        // the errand texts would go unchecked.
        bool anyMessage = false;
        for (const auto& [t, text] : texts) {
            EXPECT_FALSE(isJapanese(text)) << train << " at " << t << ": " << text;
            anyMessage = anyMessage || text.starts_with("msgbox=");
        }
        EXPECT_TRUE(anyMessage) << "the errands ran";
        for (const Moment& m : kMoments) {
            // Made a std::string so that the characters are compared, not the two pointers.
            if (std::string(m.train) != train)
                continue;
            EXPECT_TRUE(showsAt(texts, m.minute, m.text)) << train << " " << m.minute << " " << m.text;
        }
    }
    std::filesystem::remove(scenario);
}

// The ride runs from 06:59 to 07:59, so both visits fall inside it. The second message has to give
// the time of the first visit, 07:00:00, which shows that the time is filled into the English
// sentence.
TEST(EnglishSimulator, ErrandMessagesAreEnglish)
{
    // The process id keeps test processes running side by side from sharing one file.
    const auto path = std::filesystem::temp_directory_path() / ("toilet-en-" + std::to_string(::getpid()));
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the simulator opens it.
    std::ofstream(path) << "07:00:00 menu mntoile\n07:41:02 menu mntoile\n";
    const auto r = runSimulator("--start 06:59:00 --for 1h --lang en --scenario " + path.string());
    // Removed ahead of the assertion, which would leave the test at once on a failure.
    std::filesystem::remove(path);
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> messages;
    for (const auto& [t, text] : shownTexts(traceLines(r.out)))
        if (text.starts_with("msgbox="))
            messages.push_back(text.substr(7));
    // Comparing the whole list also catches a third message or a wrong order.
    EXPECT_EQ(messages, (std::vector<std::string>{"Your first visit this trip.", "Your last visit was at 07:00:00."}));
}

TEST(EnglishSimulator, JapaneseIsTheDefaultAndLangJaChangesNothing)
{
    // Neither run names a seed, so the comparison below also relies on two runs without one
    // drawing the same numbers.
    const auto plain = runSimulator("--start 07:00:00 --for 30m --train 405");
    const auto ja = runSimulator("--start 07:00:00 --for 30m --train 405 --lang ja");
    ASSERT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, ja.out);
    // Equal outputs alone would not show which language they are in; this departure text settles
    // that it is Japanese.
    EXPECT_NE(plain.out.find("新横浜を発車しました"), std::string::npos);
    EXPECT_EQ(runSimulator("--dump-board").out, runSimulator("--dump-board --lang ja").out);
}

TEST(EnglishSimulator, BadLanguagesAreRefused)
{
    // In turn: a language without a catalogue, an option without its value, a code in capitals,
    // and a seed given with the board dump. In the last the language is valid, so it is the seed
    // that has to cause the refusal.
    for (const char* args : {"--start 07:00:00 --for 1m --lang de", "--start 07:00:00 --for 1m --lang",
                             "--dump-board --lang EN", "--dump-board --lang en --seed 2"}) {
        const auto r = runSimulator(args);
        EXPECT_EQ(r.status, 2) << args;
        // A refusal must come before any trace or dump is printed, so a caller reading standard
        // output never gets part of one.
        EXPECT_TRUE(r.out.empty()) << args;
    }
}

TEST(EnglishSimulator, TheBoardDumpShowsTheEnglishCaptions)
{
    const auto r = runSimulator("--dump-board --lang en");
    ASSERT_EQ(r.status, 0) << r.err;
    const Json dump = Json::parse(r.out);
    // Controls are found by position, so these checks also hold the order of the arrays in the
    // dump.
    EXPECT_EQ(dump["labels"][0]["caption"], "Tokyo");
    EXPECT_EQ(dump["labels"][3]["caption"], "Time");
    // A caption already in Latin letters is translated too: the source text is "250km/h", and
    // English adds the space.
    EXPECT_EQ(dump["labels"][23]["caption"], "250 km/h");
    EXPECT_EQ(dump["buttons"][0]["caption"], "Quit");
    EXPECT_EQ(dump["buttons"][1]["caption"], "Choose a train");
    EXPECT_EQ(dump["menus"][12]["caption"], "Extras");
    EXPECT_EQ(dump["form"]["caption"], "Orvenna");
}

// The dump's tooltips are the windows' tooltips: each translated, and a station
// of the route map, shown by a short form, named in full.
TEST(EnglishSimulator, TheBoardDumpShowsTheTooltipsTheWindowsShow)
{
    const auto r = runSimulator("--dump-board --lang en");
    ASSERT_EQ(r.status, 0) << r.err;
    // Copied out by value, because the parsed document is a temporary that is gone after this
    // statement.
    const Json labels = Json::parse(r.out)["labels"];
    // Positions in the labels array with the full names expected there, a sample of exact texts;
    // the loop further down looks at all labels, but only for leftover Japanese.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "Tokyo"}, {18, "Shin-Osaka"}, {37, "Tenryu River"}, {43, "Tokyo Tower"}, {127, "Autumn leaves"}};
    for (const auto& [label, tooltip] : expected)
        EXPECT_EQ(labels[label]["tooltip"], tooltip) << labels[label]["name"];
    for (const Json& label : labels) {
        // A label without a tooltip holds null, which cannot be converted to the string that
        // isJapanese needs; the conversion would throw.
        if (!label["tooltip"].is_null()) {
            EXPECT_FALSE(isJapanese(label["tooltip"])) << label["name"] << ": " << label["tooltip"];
        }
    }
}

}  // namespace
