// Build tool: stores an opaque PNG picture of few colours again as a bitmap
// with a palette, as the window's icon is kept, and fails unless every pixel
// comes back the same.
//
//   orvenna-icon-bitmap IN.png OUT.bmp

#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: orvenna-icon-bitmap IN.png OUT.bmp\n", stderr);
        return 2;
    }
    const QImage read(QString::fromLocal8Bit(argv[1]), "png");
    const QImage picture = read.convertToFormat(QImage::Format_RGB32);
    // With no more than 256 colours the palette holds each one exactly.
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    if (read.isNull() || read.hasAlphaChannel() || indexed.convertToFormat(QImage::Format_RGB32) != picture) {
        std::fprintf(stderr, "orvenna-icon-bitmap: %s is not an opaque picture of at most 256 colours\n", argv[1]);
        return 1;
    }
    if (!indexed.save(QString::fromLocal8Bit(argv[2]), "bmp")) {
        std::fprintf(stderr, "orvenna-icon-bitmap: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
