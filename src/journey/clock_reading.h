#pragma once

namespace orvenna {
class Form;
}

namespace orvenna::journey {

// Shows the local time on the clock panel and stores its minute of the day.
void readClock(Form& form);

}  // namespace orvenna::journey
