/*
 * Hands out the line table as a view, without copying it.
 */
#include "board/catalogue.h"
#include "board/line_table.h"

namespace orvenna {

std::span<const LineDesign, kLineCount> lineDesigns()
{
    return catalogue::kLines;
}

}  // namespace orvenna
