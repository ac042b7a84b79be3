#include "board/form.h"

#include <algorithm>

namespace orvenna {

Form::Form(platform::Platform& platform, Handlers handlers, language::Language language)
    : platform_(platform), board_(platform.monotonic, language::translator(language)), handlers_(std::move(handlers))
{
    for (int i = 0; i < kTimerCount; ++i)
        timerHandlers_[i] = handlers_.find(onTimer(static_cast<TimerId>(i)));
}

void Form::open()
{
    runHandler(onLoad());
}

void Form::clickButton(ButtonId button)
{
    runHandler(onClick(button));
}

void Form::clickLabel(LabelId label)
{
    if (board_.label(label).visible && design(label).clickable)
        runHandler(onClick(label));
}

void Form::clickAt(float x, float y)
{
    // Buttons lie above every label and line, and a later button above an
    // earlier one where they overlap (Command5 over Command4).
    for (int i = kButtonCount - 1; i >= 0; --i) {
        const ButtonDesign& b = buttonDesigns()[i];
        if (x >= b.left && x < b.left + b.width && y >= b.top && y < b.top + b.height) {
            clickButton(static_cast<ButtonId>(i));
            return;
        }
    }
    if (auto label = board_.labelAt(x, y))
        clickLabel(*label);
}

void Form::chooseMenu(MenuId menu)
{
    const MenuState& m = board_.menu(menu);
    if (m.visible && m.enabled && !design(menu).isSeparator())
        runHandler(onClick(menu));
}

void Form::closeWindow()
{
    if (!ended_) {
        ended_ = true;
        platform_.shell.endProgram();
    }
}

void Form::runDueTimers()
{
    while (!ended_) {
        auto due = board_.takeDueTimer(platform_.monotonic.nowMs());
        if (!due)
            return;
        runHandler(timerHandlers_[index(*due)]);
    }
}

void Form::playSound(std::string_view fileName)
{
    addEffect({Effect::Kind::Sound, std::string(fileName), std::nullopt});
    platform_.sound.playAsync(fileName);
}

void Form::showMessage(std::string_view text)
{
    const std::string shown = translator().shown(text);
    addEffect({Effect::Kind::MessageBox, shown, std::nullopt});
    suspendTopFrame();
    platform_.messageBox.show(shown);
    resumeTopFrame();
}

std::optional<Colour> Form::chooseColour(const std::array<Colour, 16>& customColours)
{
    suspendTopFrame();
    std::optional<Colour> answer = platform_.colourDialog.choose(customColours);
    resumeTopFrame();
    addEffect({Effect::Kind::ColourAnswer, {}, answer});
    return answer;
}

void Form::endProgram()
{
    if (ended_)
        return;
    ended_ = true;
    addEffect({Effect::Kind::Quit, {}, std::nullopt});
    platform_.shell.endProgram();
}

void Form::runHandler(const Handler* handler)
{
    if (handler == nullptr || ended_ || (handler->changesNothing != nullptr && handler->changesNothing(*this)))
        return;
    if (observer_ == nullptr) {
        handler->run(*this);
        return;
    }
    if (depth_ > 0)
        suspendTopFrame();
    if (depth_ == frames_.size())
        frames_.emplace_back();
    Frame& opened = frames_[depth_];
    opened.handler = handler->name;
    opened.beganMs = platform_.monotonic.nowMs();
    opened.beganLocal = platform_.clock.now();
    opened.states.clear();
    opened.fx.clear();
    opened.baselineKept = false;
    ++depth_;
    baselineDue_ = true;
    board_.recorder().beginFrame();
    handler->run(*this);
    baselineDue_ = false;
    // Handlers that ran inside this one may have moved the frames.
    Frame& frame = frames_[--depth_];
    const std::span<const char> writes = board_.recorder().closeFrame();
    if (frame.baselineKept)
        putState(frame.states, state_);
    if (depth_ > 0)
        resumeTopFrame();
    if (!writes.empty() || !frame.states.empty() || !frame.fx.empty())
        observer_->handlerRecorded(
            {frame.handler, frame.beganMs, frame.beganLocal, writes, frame.states.bytes(), frame.fx});
}

void Form::keepBaseline()
{
    Frame& top = frames_[depth_ - 1];
    // A baseline kept again replaces the one before, which nothing wrote since.
    if (top.baselineKept)
        top.states.keepUpTo(top.states.begin() + top.baselineAt);
    top.baselineAt = top.states.size();
    putState(top.states, state_);
    top.baselineKept = true;
    baselineDue_ = false;
}

// While a handler waits in a modal dialog, other handlers run; the state it
// changed so far is put aside so that their changes are not counted as its own.
void Form::suspendTopFrame()
{
    if (depth_ > 0) {
        Frame& top = frames_[depth_ - 1];
        if (top.baselineKept)
            putState(top.states, state_);
        top.baselineKept = false;
    }
    baselineDue_ = false;
}

// The handler may go on writing through a reference it took before: the state
// is kept at once.
void Form::resumeTopFrame()
{
    if (depth_ > 0)
        keepBaseline();
}

void Form::addEffect(Effect effect)
{
    if (depth_ > 0)
        frames_[depth_ - 1].fx.push_back(std::move(effect));
}

}  // namespace orvenna
