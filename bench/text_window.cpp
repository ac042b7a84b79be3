// The text floor for the window benchmark: the minimal window (a Qt Widgets
// window of the board's size with one 200 ms timer) that also draws the board's
// visible captions in the board's font and sizes once it is shown, and nothing
// else. Beside the board it shows what any Qt window pays to show that much
// Japanese text.
//
//   text_window TEXTS
//
// TEXTS holds one caption a line, tab-separated, in pixels: left, top, width,
// height, font size, bold (0 or 1), alignment (left, centre or right), caption.
// A caption of no width is drawn on one line from its left and top, as a label
// that sizes itself to its caption shows it.

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QTextStream>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "floor_window.h"

namespace {

struct Caption {
    QRect place;
    QFont font;
    int flags;
    QString text;
};

std::vector<Caption> readCaptions(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<Caption> captions;
    QTextStream lines(&file);
    for (QString line; lines.readLineInto(&line);) {
        const QStringList field = line.split(QLatin1Char('\t'));
        if (field.size() != 8)
            continue;
        QFont font(QStringLiteral("IPAPGothic"));
        font.setPixelSize(field[4].toInt());
        font.setBold(field[5] == QLatin1String("1"));
        const int alignment = field[6] == QLatin1String("centre") ? Qt::AlignHCenter
                              : field[6] == QLatin1String("right") ? Qt::AlignRight
                                                                   : Qt::AlignLeft;
        const QRect place(field[0].toInt(), field[1].toInt(), field[2].toInt(), field[3].toInt());
        const int lines = place.width() > 0 ? Qt::TextWordWrap : Qt::TextDontClip;
        captions.push_back({place, font, alignment | Qt::AlignTop | lines, field[7]});
    }
    return captions;
}

class TextWindow final : public QWidget {
public:
    explicit TextWindow(std::vector<Caption> captions) : captions_(std::move(captions)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const Caption& caption : captions_) {
            painter.setFont(caption.font);
            painter.drawText(caption.place, caption.flags, caption.text);
        }
    }

private:
    std::vector<Caption> captions_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: text_window TEXTS\n", stderr);
        return 2;
    }
    std::vector<Caption> captions = readCaptions(QString::fromLocal8Bit(argv[1]));
    if (captions.empty()) {
        std::fprintf(stderr, "text_window: no captions in %s\n", argv[1]);
        return 1;
    }
    TextWindow window(std::move(captions));
    return runAsFloor(app, window, QStringLiteral("minimal window with text"));
}
