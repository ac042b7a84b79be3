// The board's texts as the benchmark's windows draw them: read from the list
// bench/board_texts.py makes, one caption a line, tab-separated, in pixels:
// left, top, width, height, font size, bold (0 or 1), alignment (left, centre
// or right), caption. A caption of no width is drawn on one line from its left
// and top, as a label that sizes itself to its caption shows it.
#pragma once

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QTextStream>
#include <vector>

struct BoardCaption {
    QRect place;
    QFont font;
    int flags;
    QString text;
};

inline std::vector<BoardCaption> readBoardCaptions(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    std::vector<BoardCaption> captions;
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
        const int wrapping = place.width() > 0 ? Qt::TextWordWrap : Qt::TextDontClip;
        captions.push_back({place, font, alignment | Qt::AlignTop | wrapping, field[7]});
    }
    return captions;
}

inline void drawBoardCaptions(QPainter& painter, const std::vector<BoardCaption>& captions)
{
    for (const BoardCaption& caption : captions) {
        painter.setFont(caption.font);
        painter.drawText(caption.place, caption.flags, caption.text);
    }
}
