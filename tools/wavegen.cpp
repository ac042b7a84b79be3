// Writes the program's two sounds, start.wav and tell.wav, into the directory given.

#include <exception>
#include <filesystem>
#include <iostream>

#include "wave_synth.h"

// Renders each sound in memory before writing it, exiting with 2 on a wrong argument count and 1
// on an exception.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: orvenna-wavegen <output directory>\n";
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    try {
        // The directory must already exist, as writeWave does not create it; if the second write
        // fails, start.wav stays.
        orvenna::wave::writeWave(directory / "start.wav", orvenna::wave::departureChime());
        orvenna::wave::writeWave(directory / "tell.wav", orvenna::wave::telephoneRing());
    } catch (const std::exception& e) {
        std::cerr << "orvenna-wavegen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
