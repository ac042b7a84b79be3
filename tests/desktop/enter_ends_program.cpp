// Opens the real window on the display and presses Return once it is shown:
// the focus is on "終了", so the program ends with status 0. Any other status
// says what went wrong.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "desktop/application.h"
#include "desktop/desktop_session.h"
#include "desktop/main_window.h"

using namespace orvenna::desktop;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    configureApplication(app);
    DesktopSession session(Options{});
    session.start();

    QTimer::singleShot(0, [&session] {
        MainWindow& window = session.window();
        if (!QTest::qWaitForWindowExposed(&window, 20'000)) {
            std::fprintf(stderr, "the window was never shown\n");
            QCoreApplication::exit(3);
            return;
        }
        auto* focus = qobject_cast<QPushButton*>(window.focusWidget());
        if (focus == nullptr || focus->text() != QStringLiteral("終了")) {
            std::fprintf(stderr, "the focus is not on the button 終了\n");
            QCoreApplication::exit(4);
            return;
        }
        QTest::keyClick(focus, Qt::Key_Return);
    });
    QTimer::singleShot(20'000, [] {
        std::fprintf(stderr, "Return did not end the program\n");
        QCoreApplication::exit(5);
    });
    return QApplication::exec();
}
