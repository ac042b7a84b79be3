#pragma once

#include <thread>

namespace orvenna::desktop {

// Reads the system's font configuration on a thread of its own for as long as
// the object lives, and waits for it at the end. Made while the application
// connects to the display, which takes longer, it spares the first font looked
// up that reading (dozens of XML files), on the way to the first paint.
class FontConfigurationReading {
public:
    FontConfigurationReading();
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

private:
    std::thread reading_;
};

}  // namespace orvenna::desktop
