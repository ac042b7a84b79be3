// Compares the simulator's dump of the board at start with the board design
// kept in tests/data/board_design.json, control by control and property by
// property. Transparent labels carry no backColor in the design: their
// background is never drawn, so any value will do.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/child_process.h"

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace orvenna {
namespace {

using nlohmann::json;

const char* const kControlKinds[] = {"labels", "lines", "buttons", "menus", "timers"};

// Runs the simulator once per test run; a failed run or unparsable output
// gives a discarded value that the tests report.
const json& boardDump()
{
    static const json dump = [] {
        const test::ProgramRun run = test::runCommand(test::shellQuoted(ORVENNA_SIM) + " --dump-board");
        return run.status == 0 ? json::parse(run.out, nullptr, false) : json(json::value_t::discarded);
    }();
    return dump;
}

const json& boardDesign()
{
    static const json design = [] {
        std::ifstream in(std::string(ORVENNA_TEST_DATA) + "/board_design.json");
        return json::parse(in, nullptr, false);
    }();
    return design;
}

// The entries of one kind of control, or an empty array when the dump lacks it.
const json& controlsOf(const json& board, const std::string& kind)
{
    static const json none = json::array();
    const auto it = board.find(kind);
    return it != board.end() && it->is_array() ? *it : none;
}

std::vector<std::string> namesOf(const json& controls)
{
    std::vector<std::string> names;
    for (const json& control : controls)
        names.push_back(control.value("name", ""));
    return names;
}

// One failure per property of `expected` that `actual` lacks or holds with
// another value; keys only `actual` has are not ours to judge.
void expectSameProperties(const std::string& who, const json& expected, const json& actual)
{
    for (const auto& [key, value] : expected.items()) {
        const auto it = actual.find(key);
        if (it == actual.end())
            ADD_FAILURE() << who << "." << key << " is missing, expected " << value.dump();
        else if (*it != value)
            ADD_FAILURE() << who << "." << key << " is " << it->dump() << ", expected " << value.dump();
    }
}

class BoardCatalogue : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(boardDesign().is_discarded()) << "board_design.json is not valid JSON";
        ASSERT_FALSE(boardDump().is_discarded()) << ORVENNA_SIM << " --dump-board failed or printed no JSON";
        ASSERT_TRUE(boardDump().is_object());
    }
};

TEST_F(BoardCatalogue, FormMatchesDesign)
{
    const auto form = boardDump().find("form");
    ASSERT_NE(form, boardDump().end()) << "dump has no form";
    expectSameProperties("Form1", boardDesign().at("form"), *form);
}

TEST_F(BoardCatalogue, EveryControlMatchesDesign)
{
    for (const std::string kind : kControlKinds) {
        std::map<std::string, const json*> dumpedByName;
        for (const json& control : controlsOf(boardDump(), kind)) {
            const std::string name = control.value("name", "");
            EXPECT_TRUE(dumpedByName.emplace(name, &control).second)
                << kind << ": " << name << " dumped twice";
        }

        std::set<std::string> designed;
        for (const json& control : boardDesign().at(kind)) {
            const std::string name = control.at("name");
            designed.insert(name);
            const auto it = dumpedByName.find(name);
            if (it == dumpedByName.end())
                ADD_FAILURE() << kind << ": " << name << " is missing from the dump";
            else
                expectSameProperties(name, control, *it->second);
        }
        for (const auto& [name, control] : dumpedByName)
            EXPECT_TRUE(designed.contains(name)) << kind << ": " << name << " is not in the design";
    }
}

TEST_F(BoardCatalogue, MenusAndButtonsKeepTheirOrder)
{
    for (const std::string kind : {"menus", "buttons"})
        EXPECT_EQ(namesOf(controlsOf(boardDump(), kind)), namesOf(boardDesign().at(kind))) << kind;
}

TEST_F(BoardCatalogue, LabelsAndLinesShareOneStackingOrder)
{
    constexpr int kLabelsAndLines = 131 + 53;
    std::map<int, std::vector<std::string>> holders;
    for (const std::string kind : {"labels", "lines"})
        for (const json& control : controlsOf(boardDump(), kind))
            holders[control.value("stack", 0)].push_back(control.value("name", ""));

    for (int rank = 1; rank <= kLabelsAndLines; ++rank)
        EXPECT_EQ(holders[rank].size(), 1u)
            << "stack rank " << rank << " is held by " << testing::PrintToString(holders[rank]);
    for (const auto& [rank, names] : holders)
        EXPECT_TRUE(rank >= 1 && rank <= kLabelsAndLines)
            << "stack rank " << rank << " is out of range, held by " << testing::PrintToString(names);
}

TEST_F(BoardCatalogue, OnlyTheAnimationTimersRunAtStart)
{
    std::set<std::string> running;
    for (const json& timer : controlsOf(boardDump(), "timers"))
        if (timer.value("enabled", false))
            running.insert(timer.value("name", ""));
    EXPECT_EQ(running, (std::set<std::string>{"Timer5", "Timer7", "Timer13"}));
}

}  // namespace
}  // namespace orvenna
