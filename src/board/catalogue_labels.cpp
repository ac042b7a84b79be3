/*
 * Hands out the label table as a view, without copying it.
 */
#include "board/catalogue.h"
#include "board/label_table.h"

namespace orvenna {

std::span<const LabelDesign, kLabelCount> labelDesigns()
{
    return catalogue::kLabels;
}

}  // namespace orvenna
