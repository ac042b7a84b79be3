#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "board/handler_run.h"
#include "board/handlers.h"
#include "board/journey_state.h"
#include "platform/platform.h"

namespace orvenna {

// The window with its behaviour: the board, the shared state and the handlers,
// over the platform that a front end supplies. The front end reports events
// (the opening, clicks, menu commands, the passing of time) and draws the board;
// everything else happens here, one handler at a time.
class Form {
public:
    Form(platform::Platform& platform, Handlers handlers, language::Language language = language::Language::Japanese);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Board& board() { return board_; }
    const Board& board() const { return board_; }
    // Handlers write the state through here: the first call in a run keeps the
    // state as it was, to tell at the end what the run changed. A run that only
    // reads it, through a const Form, pays nothing for that.
    JourneyState& state()
    {
        if (baselineDue_)
            keepBaseline();
        return state_;
    }
    const JourneyState& state() const { return state_; }
    // Turns the program's texts into the language the window shows.
    const language::Translator& translator() const { return board_.translator(); }
    // Shows every text in the language from now on, those on the board already
    // too; the journey goes on as it was.
    void setLanguage(language::Language language) { board_.setTranslator(language::translator(language)); }

    // Events from the front end.
    void open();                         // the window opens: Form_Load
    void clickButton(ButtonId button);
    void clickLabel(LabelId label);      // hidden labels and labels without a handler ignore it
    void clickAt(float x, float y);      // twips; hit-tested like the window
    void chooseMenu(MenuId menu);        // a top menu: it was opened from the menu bar
    void closeWindow();
    // Runs every timer due at the monotonic clock's present, in order.
    void runDueTimers();
    std::optional<std::int64_t> nextTimerDue() const
    {
        if (ended_)
            return std::nullopt;
        return board_.nextTimerDue();
    }
    bool ended() const { return ended_; }

    // What the handlers ask of the platform.
    platform::LocalTime localTime() const { return platform_.clock.now(); }
    float random() { return platform_.random.next(); }
    void playSound(std::string_view fileName);
    void showMessage(std::string_view text);
    std::optional<Colour> chooseColour(const std::array<Colour, 16>& customColours);
    void popUpMenu(MenuId menu) { platform_.shell.popUpMenu(menu); }
    void endProgram();

    void setObserver(RunObserver* observer) { observer_ = observer; }

private:
    // What a running handler did so far besides its writes, which the board's
    // recorder keeps: the state as it first wrote it and as it left it before
    // each dialog (putState's bytes).
    struct Frame {
        std::string_view handler;
        std::int64_t beganMs = 0;
        platform::LocalTime beganLocal;
        ByteLog states;
        std::vector<Effect> fx;
        bool baselineKept = false;  // else the state is as the run found it
        std::size_t baselineAt = 0;  // where in states the last baseline begins
    };

    void runHandler(HandlerKey key) { runHandler(handlers_.find(key)); }
    void runHandler(const Handler* handler)
    {
        if (handler == nullptr || ended_ || (handler->changesNothing != nullptr && handler->changesNothing(*this)))
            return;
        if (observer_ == nullptr)
            handler->run(*this);
        else
            runRecorded(*handler);
    }
    // Runs the handler in a frame of its own and hands what it did to the observer.
    void runRecorded(const Handler& handler);
    void keepBaseline();
    void suspendTopFrame();
    void resumeTopFrame();
    void addEffect(Effect effect);

    platform::Platform& platform_;
    Board board_;
    JourneyState state_;
    Handlers handlers_;
    std::array<const Handler*, kTimerCount> timerHandlers_{};
    RunObserver* observer_ = nullptr;
    // The handlers running, innermost last, are the first depth_; the frames
    // after them keep their storage, so that recording a run seldom allocates.
    std::vector<Frame> frames_;
    std::size_t depth_ = 0;
    bool baselineDue_ = false;  // the innermost run has not asked to write the state yet
    bool ended_ = false;
};

}  // namespace orvenna
