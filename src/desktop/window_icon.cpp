#include "desktop/window_icon.h"

#include <QDirIterator>
#include <QImageReader>
#include <QPixmap>

namespace orvenna::desktop {

// Every size of the program's icon, drawn at build time from one picture and
// kept under :/icons as PNG files, nothing else. Read as PNG with no guessing,
// so that the image reader loads no image plugin to ask what the files are.
QIcon trainIcon()
{
    QIcon icon;
    QDirIterator pictures(QStringLiteral(":/icons"), QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        QImageReader reader(pictures.next(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

}  // namespace orvenna::desktop
