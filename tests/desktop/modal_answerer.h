#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace orvenna::desktop {

// Answers the modal dialog that a call opens: once the dialog is up, `answer`
// runs with it each time the event loop turns until it returns true.
class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<bool(QWidget& dialog)> answer) : answer_(std::move(answer))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* dialog = QApplication::activeModalWidget(); dialog != nullptr && answer_(*dialog))
                timer_.stop();
        });
        timer_.start();
    }

private:
    std::function<bool(QWidget&)> answer_;
    QTimer timer_;
};

}  // namespace orvenna::desktop
