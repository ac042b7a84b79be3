// The text floor for the window benchmark: the minimal window (a Qt Widgets
// window of the board's size with one 200 ms timer) that also draws the board's
// visible captions in the board's font and sizes once it is shown, and nothing
// else. Beside the board it shows what any Qt window pays to show that much
// Japanese text.
//
//   text_window TEXTS
//
// TEXTS is the board's texts as board_captions.h reads them.

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "board_captions.h"
#include "floor_window.h"

namespace {

class TextWindow final : public QWidget {
public:
    explicit TextWindow(std::vector<BoardCaption> captions) : captions_(std::move(captions)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        drawBoardCaptions(painter, captions_);
    }

private:
    std::vector<BoardCaption> captions_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: text_window TEXTS\n", stderr);
        return 2;
    }
    std::vector<BoardCaption> captions = readBoardCaptions(QString::fromLocal8Bit(argv[1]));
    if (captions.empty()) {
        std::fprintf(stderr, "text_window: no captions in %s\n", argv[1]);
        return 1;
    }
    TextWindow window(std::move(captions));
    return runAsFloor(app, window, QStringLiteral("minimal window with text"));
}
