/*
 * Stops the build when the label or line names break the numbering, or when their shared stacking
 * ranks have gaps or duplicates.
 */
#include "board/catalogue_checks.h"

#include "board/label_table.h"
#include "board/line_table.h"

namespace orvenna::catalogue {

static_assert(numberedInOrder(kLabels, "Label"), "labels must be Label1, Label2, ... in order");
static_assert(numberedInOrder(kLines, "Line"), "lines must be Line1, Line2, ... in order");
static_assert(ranksEachHeldOnce(kLabels, kLines), "labels and lines must share ranks 1 to N, each once");

}  // namespace orvenna::catalogue
