#include "desktop/window_icon.h"

#include <QDirIterator>
#include <QPixmap>

namespace orvenna::desktop {

// Every size of the program's icon, drawn at build time from one picture and
// kept under :/icons as PNG files, nothing else. Naming the format spares the
// image reader probing every image plugin for what the files are.
QIcon trainIcon()
{
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext())
        icon.addPixmap(QPixmap(pictures.next(), "PNG"));
    return icon;
}

}  // namespace orvenna::desktop
