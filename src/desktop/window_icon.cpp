#include "desktop/window_icon.h"

#include <QDirIterator>

namespace orvenna::desktop {

// Every size of the program's icon, drawn at build time from one picture.
QIcon trainIcon()
{
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext())
        icon.addFile(pictures.next());
    return icon;
}

}  // namespace orvenna::desktop
