#include "desktop/window_icon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

namespace orvenna::desktop {

// Every size of the window's icon, drawn at build time from one picture and
// kept under :/icons as bitmaps, nothing else. Read as bitmaps with no guessing,
// so that the image reader loads no image plugin to ask what the files are.
QIcon trainIcon()
{
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        QImageReader reader(pictures.next(), "bmp");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace orvenna::desktop
