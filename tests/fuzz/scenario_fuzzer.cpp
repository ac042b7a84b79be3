// Feeds arbitrary bytes to the scenario parser; what it accepts is run for ten
// simulated minutes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "sim/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvenna::sim;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    try {
        const auto actions = parseScenario(in, "fuzz");
        Simulation simulation(at("07:00:00"));
        runScenario(simulation, actions, 10 * 60 * 1000);
    } catch (const ScenarioError&) {
    }
    return 0;
}
