#include "desktop/repaint_region.h"

#include <algorithm>
#include <vector>

#include "platform/hot_path.h"

namespace orvenna::desktop {

namespace {
ORVENNA_HOT_PATH qint64 area(const QRect& r)
{
    return static_cast<qint64>(r.width()) * r.height();
}
}  // namespace

ORVENNA_HOT_PATH QRegion repaintRegion(std::span<const QRect> parts, int near, int slack, std::span<const QRect> exact)
{
    // The bounds of each group. A part joins the groups near it one at a time,
    // and the grown group is tried against the others again.
    std::vector<QRect> groups;
    for (const QRect& part : parts) {
        if (part.isEmpty())
            continue;
        QRect grown = part;
        for (bool joined = true; joined;) {
            joined = false;
            for (auto g = groups.begin(); g != groups.end(); ++g) {
                const QRect both = *g | grown;
                if (g->adjusted(-near, -near, near, near).intersects(grown) &&
                    area(both) <= area(*g) + area(grown) + slack) {
                    grown = both;
                    groups.erase(g);
                    joined = true;
                    break;
                }
            }
        }
        groups.push_back(grown);
    }

    QRegion region;
    QRegion exactly;  // the parts themselves, made only when needed
    for (const QRect& g : groups) {
        if (std::none_of(exact.begin(), exact.end(), [&g](const QRect& e) { return e.intersects(g); })) {
            region += g;
            continue;
        }
        if (exactly.isEmpty())
            for (const QRect& part : parts)
                exactly += part;
        region += exactly & g;
    }
    return region;
}

}  // namespace orvenna::desktop
