#include "desktop/board_widget.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

#include "board/button_help.h"
#include "board/control_roles.h"
#include "board/route_map.h"
#include "desktop/board_accessible.h"
#include "desktop/board_button.h"
#include "desktop/fonts.h"
#include "desktop/label_painter.h"
#include "desktop/qt_colour.h"
#include "desktop/qt_geometry.h"
#include "desktop/qt_text.h"
#include "desktop/repaint_region.h"
#include "geometry/board_places.h"
#include "platform/hot_path.h"

namespace orvenna::desktop {

namespace {
// Positions number labels and lines together, so the index has to hold the sum of both.
static_assert(kLabelCount + kLineCount <= ColumnIndex::kMostItems, "every label and line has a place in the index");

// QRect::intersects, inline: the board asks it for every control at every change.
inline bool overlap(const QRect& a, const QRect& b)
{
    // The right and bottom edges of a QRect are inclusive: one that ends at column 9 meets one
    // that starts at 9, but not one that starts at 10.
    return !a.isEmpty() && !b.isEmpty() && a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() &&
           b.top() <= a.bottom();
}

// Changes this near each other are repainted as one rectangle where that
// paints at most this many pixels more: the sparkles of a landmark, the
// segments of a line around a label, a glyph next to another.
constexpr int kNearby = 8;
constexpr int kSlack = 2048;

QPointF twipsAt(const QPointF& pixels)
{
    return QPointF(kLogicalPixels.twips(pixels.x()), kLogicalPixels.twips(pixels.y()));
}
}  // namespace

BoardWidget::BoardWidget(const Board& board, QWidget* parent)
    : QWidget(parent), board_(board), shownItems_(sizeHint().width())
{
    bottomFirst_ = bottomFirst();
    for (std::size_t position = 0; position < bottomFirst_.size(); ++position) {
        if (const auto* label = std::get_if<LabelId>(&bottomFirst_[position])) {
            labelPositions_[index(*label)] = position;
            if (design(*label).backStyle == BackStyle::Opaque)
                opaquePositions_.add(position);
        } else {
            linePositions_[index(std::get<LineId>(bottomFirst_[position]))] = position;
        }
    }

    makeLabels();
    lines_.reserve(kLineCount);
    for (int i = 0; i < kLineCount; ++i) {
        lines_.emplace_back(static_cast<LineId>(i));
        linesShown_[i] = board_.visible(static_cast<LineId>(i));
    }
    shownRects_.resize(bottomFirst_.size());
    for (int i = 0; i < kLabelCount; ++i)
        keepShownRect(labelPositions_[i], labels_[i].shownRect());
    for (int i = 0; i < kLineCount; ++i)
        keepLineRect(i);

    static const bool factoryInstalled = (QAccessible::installFactory(BoardAccessible::create), true);
    (void)factoryInstalled;
    QAccessible::installActivationObserver(this);
    accessibilityActive_ = QAccessible::isActive();
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    createButtons();
}

BoardWidget::~BoardWidget()
{
    // Qt keeps a plain pointer to the observer, which must not outlive the board.
    QAccessible::removeActivationObserver(this);
}

QSize BoardWidget::sizeHint() const
{
    return toQSize(clientSize(kLogicalPixels));
}

// Buttons are created in tab order; a later sibling lies above an earlier one,
// which puts Command5 above Command4 where they overlap.
void BoardWidget::createButtons()
{
    QWidget* previous = nullptr;
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonDesign& d = buttonDesigns()[i];
        const auto id = static_cast<ButtonId>(i);
        auto* button = new BoardButton(QString(), this);
        button->setObjectName(toQString(d.name));
        button->setGeometry(toQRect(buttonRect(id, kLogicalPixels)));
        button->setFocusPolicy(Qt::StrongFocus);
        connect(button, &QPushButton::clicked, this, [this, id] { emit buttonClicked(id); });
        if (previous != nullptr)
            setTabOrder(previous, button);
        previous = button;
        buttons_[i] = button;
    }
    showButtonTexts();
}

void BoardWidget::showButtonTexts()
{
    const language::Translator& tr = board_.translator();
    for (int i = 0; i < kButtonCount; ++i) {
        QPushButton* button = buttons_[i];
        button->setText(toQString(tr.shown(buttonDesigns()[i].caption)));
        const ButtonHelp& help = buttonHelp(static_cast<ButtonId>(i));
        if (!help.name.empty())
            button->setAccessibleName(toQString(tr.shown(help.name)));
        if (!help.tooltip.empty())
            button->setToolTip(toQString(tr.shown(help.tooltip)));
    }
}

// The labels in the fonts of the board's language, showing the board as it is.
void BoardWidget::makeLabels()
{
    fontsOf_ = board_.translator().language();
    // Labels of one font share one QFont, so that Qt looks each font up once.
    std::vector<QFont> fonts;
    labels_.clear();
    labels_.reserve(kLabelCount);
    for (int i = 0; i < kLabelCount; ++i) {
        const QFont font(labelFont(labelDesigns()[i], fontsOf_), this);
        auto same = std::find(fonts.begin(), fonts.end(), font);
        if (same == fonts.end())
            same = fonts.insert(fonts.end(), font);
        labels_.emplace_back(labelDesigns()[i], *same, this);
    }
    showMapStations();
    for (int i = 0; i < kLabelCount; ++i)
        labels_[i].follow(board_.label(static_cast<LabelId>(i)));
}

// Upright where the language stacks them, as Japanese is written top to bottom;
// else turned, in their short forms.
void BoardWidget::showMapStations()
{
    for (int i = 0; i < kLabelCount; ++i) {
        const auto id = static_cast<LabelId>(i);
        if (!isMapStation(id))
            continue;
        const std::optional<std::string> sideways = sidewaysCaption(board_, id);
        labels_[i].showSideways(sideways ? std::optional(toQString(*sideways)) : std::nullopt);
    }
}

void BoardWidget::showLanguage()
{
    showButtonTexts();
    const language::Language language = board_.translator().language();
    if (defaultFont(language).families() != defaultFont(fontsOf_).families()) {
        makeLabels();
        for (int i = 0; i < kLabelCount; ++i)
            keepShownRect(labelPositions_[i], labels_[i].shownRect());
    } else {
        showMapStations();
    }
    update();
}

ORVENNA_HOT_PATH std::vector<QRect> BoardWidget::shownButtonRects() const
{
    std::vector<QRect> rects;
    // isVisible is also false while a parent is hidden, so before the window is shown the list is
    // empty.
    for (const QPushButton* button : buttons_)
        if (button->isVisible())
            rects.push_back(button->geometry());
    return rects;
}

ORVENNA_HOT_PATH void BoardWidget::keepShownRect(std::size_t position, const QRect& rect)
{
    // The index needs the old rectangle to take the control out of its former place, so it is
    // moved before the kept one is overwritten.
    shownItems_.move(position, shownRects_[position], rect);
    shownRects_[position] = rect;
}

ORVENNA_HOT_PATH void BoardWidget::keepLineRect(int line)
{
    // A hidden line is kept as an empty rectangle, which no overlap test accepts.
    keepShownRect(linePositions_[line], linesShown_[line] ? lines_[line].rect() : QRect());
}

ORVENNA_HOT_PATH void BoardWidget::refresh(const std::vector<ControlRef>& changed)
{
    dirty_.clear();
    const auto add = [this](const QRegion& area) {
        for (const QRect& part : area)
            dirty_.push_back(part);
    };
    for (ControlRef control : changed) {
        if (control.kind == ControlKind::Label) {
            LabelPainter& label = labels_[control.index];
            // follow() returns the area to repaint and brings the painter up to date, so
            // shownRect() may be asked only afterwards.
            const QRegion changed = label.follow(board_.label(static_cast<LabelId>(control.index)));
            keepShownRect(labelPositions_[control.index], label.shownRect());
            if (!changed.isEmpty())
                add(uncovered(labelPositions_[control.index], changed));
        } else if (control.kind == ControlKind::Line) {
            bool& shown = linesShown_[control.index];
            // A line changes here only by appearing or vanishing, so an unchanged visibility needs
            // no paint.
            if (shown != board_.visible(static_cast<LineId>(control.index))) {
                shown = !shown;
                keepLineRect(control.index);
                // Takes the line's own rectangle, because the kept one is already empty when the
                // line has just been hidden.
                add(uncovered(linePositions_[control.index], lines_[control.index].rect()));
            }
        }
    }
    // The changes of one call into the form are painted straight away, which
    // spares the event loop a wake-up of its own for the update.
    if (!dirty_.empty())
        repaint(repaintRegion(dirty_, kNearby, kSlack, shownButtonRects()));
    if (accessibilityActive_)
        announce(changed);
}

// A screen reader hears each new narration and each move of the marker.
void BoardWidget::announce(const std::vector<ControlRef>& changed)
{
    auto* board = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (board == nullptr)
        return;
    for (ControlRef control : changed) {
        if (control.kind != ControlKind::Label)
            continue;
        if (control.index == index(roles::trainMarker))
            board->announceMarker();
        else
            board->announce(static_cast<LabelId>(control.index), announceNarration_);
    }
}

ORVENNA_HOT_PATH QRegion BoardWidget::uncovered(std::size_t position, QRegion area) const
{
    QRect bounds = area.boundingRect();
    ColumnIndex::Items covers = shownItems_.near(area);
    // Of the candidates near the area only opaque labels above this position remain; a control is
    // never covered by itself or by one below it.
    covers &= opaquePositions_;
    covers.keepAbove(position);
    // An opaque label's kept rectangle is empty while it is hidden, so the
    // labels themselves need not be looked at.
    covers.forEach([&](std::size_t above) {
        const QRect& cover = shownRects_[above];
        if (overlap(cover, bounds)) {
            // A change over columns 0 to 9 under a label covering columns 5 to 9 at full height
            // leaves 0 to 4. The bounds shrink along with the area, so later labels are tested
            // against what is left, and once nothing is left they are all skipped.
            area -= cover;
            bounds = area.boundingRect();
        }
    });
    return area;
}

ORVENNA_HOT_PATH void BoardWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRegion& dirty = event->region();
    const QRect bounds = dirty.boundingRect();
    // The few rectangles of a repaint, looked through in place: QRegion::intersects
    // for each of the board's controls costs more than their paint.
    const QRect* const first = dirty.begin();
    const QRect* const last = dirty.end();
    const auto needsPaint = [first, last, &bounds](const QRect& rect) {
        // The bounding rectangle turns most distant controls away with one test before the parts
        // are tried.
        return overlap(rect, bounds) && std::any_of(first, last, [&rect](const QRect& part) { return overlap(rect, part); });
    };
    const QColor back = toQColor(formDesign().backColor, pal);
    // The background comes first, since transparent labels and the gaps between controls let it
    // show.
    for (const QRect* part = first; part != last; ++part)
        painter.fillRect(*part, back);
    shownItems_.near(dirty).forEach([&](std::size_t position) {
        // The index yields only candidates, so each kept rectangle is still tested; hidden
        // controls fail because theirs is empty.
        if (!needsPaint(shownRects_[position]))
            return;
        if (const auto* id = std::get_if<LabelId>(&bottomFirst_[position]))
            labels_[index(*id)].paint(painter, pal, dirty);
        else
            lines_[index(std::get<LineId>(bottomFirst_[position]))].paint(painter, pal);
    });
}

std::string BoardWidget::tooltip(LabelId label) const
{
    return tooltipOf(board_, label);
}

ORVENNA_HOT_PATH bool BoardWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QPointF twips = twipsAt(QPointF(help->pos()));
    const std::optional<LabelId> label = board_.labelAt(static_cast<float>(twips.x()), static_cast<float>(twips.y()));
    const std::string tip = label ? tooltip(*label) : std::string();
    if (!tip.empty()) {
        QToolTip::showText(help->globalPos(), toQString(tip), this, labels_[index(*label)].rect());
    } else {
        QToolTip::hideText();
        event->ignore();
    }
    return true;
}

void BoardWidget::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button cancels a click under way: left down, right down, left up emits
    // nothing.
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button on the board.
void BoardWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        emit clickedAt(twipsAt(event->position()));
}

}  // namespace orvenna::desktop
