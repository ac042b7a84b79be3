#include <QHelpEvent>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "board/handlers.h"
#include "desktop/board_widget.h"
#include "desktop/main_window.h"
#include "qstring_printer.h"
#include "quiet_session.h"

namespace orvenna::desktop {
namespace {

class BoardInput : public ::testing::Test {
protected:
    BoardWidget& widget() { return quiet.session->window().boardWidget(); }
    Form& form() { return quiet.session->form(); }

    QString tooltipAt(int xTwips, int yTwips)
    {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "the previous tooltip stays";
        const QPoint pos(xTwips / 15, yTwips / 15);
        QHelpEvent event(QEvent::ToolTip, pos, widget().mapToGlobal(pos));
        QApplication::sendEvent(&widget(), &event);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    void clickAt(int xTwips, int yTwips)
    {
        QTest::mouseClick(&widget(), Qt::LeftButton, {}, QPoint(xTwips / 15, yTwips / 15));
    }

    QuietSession quiet;
};

TEST_F(BoardInput, TooltipsBelongToTheTopmostLabelUnderThePointer)
{
    struct Case {
        int x, y;
        const char* tooltip;
    };
    const Case cases[] = {
        {5887, 1095, "天竜川"},    // Label38, above the track
        {5887, 1237, ""},          // the track over the same river: the track has none
        {5385, 1080, "浜名湖"},    // Label39
        {8085, 900, "富士山"},     // Label57
        {11130, 1170, "東京タワー"},  // Label44
        {1125, 1050, "平安神宮"},  // Label47, over the gate Label45 that has none
        {3000, 300, ""},           // no label
    };
    for (const Case& c : cases)
        EXPECT_EQ(tooltipAt(c.x, c.y), QString(c.tooltip)) << c.x << ", " << c.y;
}

TEST_F(BoardInput, HiddenLabelsHaveNoTooltip)
{
    // Label63, a maple star with a tooltip, is hidden at start.
    EXPECT_EQ(tooltipAt(1410, 1005), QString());
}

class RunRecorder : public RunObserver {
public:
    void handlerRan(const HandlerRun& run) override { handlers.emplace_back(run.handler); }
    std::vector<std::string> handlers;
};

TEST_F(BoardInput, AClickOnAGlyphUnderAMaskGoesToTheMask)
{
    // The building Label79 answers a click; moved under the west mask Label80 it
    // must not hear one.
    RunRecorder runs;
    form().setObserver(&runs);
    Board& board = form().board();
    board.setVisible(LabelId::Label79, true);
    board.setLeft(LabelId::Label79, 8700);
    const JourneyState before = form().state();
    clickAt(8780, 1000);
    EXPECT_TRUE(runs.handlers.empty());
    EXPECT_EQ(stateChanges(before, form().state()).size(), 0u);

    board.setLeft(LabelId::Label79, 9960);
    clickAt(10040, 1000);
    EXPECT_EQ(runs.handlers, std::vector<std::string>{"Label79_Click"});
}

}  // namespace
}  // namespace orvenna::desktop
