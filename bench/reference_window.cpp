// The references for the window benchmark. Each wakes up on a window's recorded
// schedule (bench/ride_schedule.txt, bench/idle_schedule.txt) and does nothing
// of the window's own work:
//
//   reference_window wake SCHEDULE           wakes up at the recorded times, paints nothing
//   reference_window repaint SCHEDULE        also repaints the rectangles the window
//                                            repainted then, filled with one colour
//   reference_window repaint SCHEDULE TEXTS  the same, and its first paint draws the
//                                            board's texts (board_captions.h) as the
//                                            text floor does: the toolkit's bound
//
// Like the window, each wake-up is one single-shot timer armed for the next time
// in whole milliseconds, and the pictures go to the X server inline, not through
// shared memory.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <vector>

#include "board_captions.h"

namespace {

struct WakeUp {
    qint64 atMs;
    QRegion repainted;
};

struct Schedule {
    qint64 loopMs = 0;
    std::vector<WakeUp> wakeUps;
};

bool readSchedule(const QString& path, Schedule& schedule)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.isEmpty() || fields.front().startsWith(QLatin1Char('#')))
            continue;
        if (fields.front() == QLatin1String("loop")) {
            schedule.loopMs = fields.value(1).toLongLong();
            continue;
        }
        WakeUp wakeUp{fields.front().toLongLong(), {}};
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const QStringList r = fields[i].split(QLatin1Char(','));
            if (r.size() == 4)
                wakeUp.repainted += QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
        }
        schedule.wakeUps.push_back(wakeUp);
    }
    return schedule.loopMs > 0 && !schedule.wakeUps.empty();
}

class ReferenceWindow final : public QWidget {
public:
    ReferenceWindow(Schedule schedule, bool repaints, std::vector<BoardCaption> captions)
        : schedule_(std::move(schedule)), repaints_(repaints), captions_(std::move(captions))
    {
        setWindowTitle(QStringLiteral("reference window"));
        setFixedSize(748, 145);
        setAttribute(Qt::WA_OpaquePaintEvent);
        wakeUp_.setSingleShot(true);
        wakeUp_.setTimerType(Qt::PreciseTimer);
        connect(&wakeUp_, &QTimer::timeout, this, &ReferenceWindow::wake);
        clock_.start();
        arm();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        for (const QRect& part : event->region())
            painter.fillRect(part, QColor(0xEF, 0xEF, 0xDE));
        // The schedule's repaints fill only; the window's own exposures show the texts.
        if (!replaying_)
            drawBoardCaptions(painter, captions_);
    }

private:
    qint64 dueMs() const
    {
        return loops_ * schedule_.loopMs + schedule_.wakeUps[next_].atMs;
    }

    void arm()
    {
        const qint64 ahead = dueMs() - clock_.elapsed();
        wakeUp_.start(static_cast<int>(std::max<qint64>(ahead, 0)));
    }

    void wake()
    {
        if (repaints_ && !schedule_.wakeUps[next_].repainted.isEmpty()) {
            replaying_ = true;
            repaint(schedule_.wakeUps[next_].repainted);
            replaying_ = false;
        }
        if (++next_ == schedule_.wakeUps.size()) {
            next_ = 0;
            ++loops_;
        }
        arm();
    }

    Schedule schedule_;
    bool repaints_;
    std::vector<BoardCaption> captions_;
    bool replaying_ = false;
    QTimer wakeUp_;
    QElapsedTimer clock_;
    std::size_t next_ = 0;
    qint64 loops_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const bool repaints = args.value(1) == QLatin1String("repaint");
    Schedule schedule;
    if (args.size() < 3 || args.size() > 3 + int(repaints) ||
        (!repaints && args[1] != QLatin1String("wake")) || !readSchedule(args[2], schedule)) {
        std::fputs("usage: reference_window wake SCHEDULE_FILE\n"
                   "       reference_window repaint SCHEDULE_FILE [TEXTS]\n",
                   stderr);
        return 2;
    }
    std::vector<BoardCaption> captions;
    if (args.size() == 4) {
        captions = readBoardCaptions(args[3]);
        if (captions.empty()) {
            std::fprintf(stderr, "reference_window: no captions in %s\n", qPrintable(args[3]));
            return 1;
        }
    }
    ReferenceWindow window(std::move(schedule), repaints, std::move(captions));
    window.show();
    return app.exec();
}
