/*
 * Answers screen readers' MSAA calls about the board window by child id: 0 is the board itself,
 * the painted texts start at 1 and the buttons follow them. Calls about a child's properties
 * mostly clear their outputs and go through route(), which passes them to the window's standard
 * object, to a button's own object or to a lambda that answers for a text. disconnect() nulls the
 * board pointer and the standard object together, so a method that uses either tests board_ first.
 * The reference count governs the object's life, which can outlast the window's.
 */
#include "win32/board_accessible.h"

#include <utility>

#include "win32/board_texts.h"
#include "win32/long_variant.h"
#include "win32/wide_text.h"

namespace orvenna::win32 {

namespace {

// MSAA's way to say that an element has no such text.
HRESULT toBstr(const std::string& text, BSTR* out)
{
    // `out` is left untouched here; the caller has already set it to null.
    if (text.empty())
        return S_FALSE;
    const std::wstring wide = widen(text);
    *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

BoardAccessible* BoardAccessible::create(HWND window, const Board& board, LabelRect labelRect,
                                         const std::array<HWND, kButtonCount>& buttons)
{
    IAccessible* standard = nullptr;
    // The standard object comes with a reference, which the new BoardAccessible takes over and
    // gives back in disconnect() or, failing that, in its destructor.
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard))))
        return nullptr;
    return new BoardAccessible(window, board, std::move(labelRect), buttons, standard);
}

BoardAccessible::BoardAccessible(HWND window, const Board& board, LabelRect labelRect,
                                 const std::array<HWND, kButtonCount>& buttons, IAccessible* standard)
    : window_(window), board_(&board), labelRect_(std::move(labelRect)), buttons_(buttons), standard_(standard)
{
}

BoardAccessible::~BoardAccessible()
{
    // Null if disconnect() has run, so the reference is given back just once.
    if (standard_ != nullptr)
        standard_->Release();
}

void BoardAccessible::disconnect()
{
    // Clients may call in long after the window has gone, so whatever leads back to it is dropped
    // here: the board, the callback that measures labels and the standard object. The window's own
    // reference to this object is not released by this call; that takes a Release() of its own.
    board_ = nullptr;
    labelRect_ = nullptr;
    if (standard_ != nullptr) {
        standard_->Release();
        standard_ = nullptr;
    }
    // Also lets go of the references that marshalled copies never unpacked still hold.
    CoDisconnectObject(this, 0);
}

HRESULT BoardAccessible::QueryInterface(REFIID riid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves for all
    // three.
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == IID_IAccessible) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG BoardAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

ULONG BoardAccessible::Release()
{
    // Kept in a local, because the member is gone once the object has deleted itself.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT BoardAccessible::GetTypeInfoCount(UINT* count)
{
    // Zero says that there is no type information, in keeping with the E_NOTIMPL of the other
    // IDispatch methods.
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT BoardAccessible::GetTypeInfo(UINT, LCID, ITypeInfo**) { return E_NOTIMPL; }
HRESULT BoardAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }
HRESULT BoardAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

long BoardAccessible::childCount() const { return boardTextCount() + kButtonCount; }

// With 3 texts and 2 buttons, id 0 is Self, 1 to 3 are Text, 4 and 5 are Button, and the rest,
// like a variant that is not VT_I4, is Invalid.
BoardAccessible::Kind BoardAccessible::kindOf(const VARIANT& child) const
{
    if (child.vt != VT_I4)
        return Kind::Invalid;
    if (child.lVal == CHILDID_SELF)
        return Kind::Self;
    if (child.lVal >= 1 && child.lVal <= boardTextCount())
        return Kind::Text;
    if (child.lVal > boardTextCount() && child.lVal <= childCount())
        return Kind::Button;
    return Kind::Invalid;
}

// The window of the button that `child`, of Kind::Button, stands for.
HWND BoardAccessible::buttonOf(const VARIANT& child) const
{
    // Ids count from 1 and the buttons come after the texts: with 3 texts, id 4 gives index 0.
    // Another kind of child would index outside the array.
    return buttons_[static_cast<std::size_t>(child.lVal - boardTextCount() - 1)];
}

// A call about the board itself goes to the standard object, one about a
// button to the button's own object, one about a text to `text`.
template <class Forward, class Text>
HRESULT BoardAccessible::route(const VARIANT& child, Forward forward, Text text)
{
    // Tested before the choice, so that `forward` does not get a null standard object and `text`
    // may use *board_ freely.
    if (board_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    switch (kindOf(child)) {
    case Kind::Self:
        return forward(standard_, child);
    case Kind::Text:
        return text(child.lVal);
    case Kind::Button: {
        IAccessible* button = nullptr;
        HRESULT result = AccessibleObjectFromWindow(buttonOf(child),
                                                    static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                                    reinterpret_cast<void**>(&button));
        if (FAILED(result))
            return result;
        // The button's object knows itself as CHILDID_SELF; the id it has among the board's
        // children would mean nothing to it.
        result = forward(button, longVariant(CHILDID_SELF));
        // The object was fetched for this one call; what it put into the caller's outputs stays
        // valid without it.
        button->Release();
        return result;
    }
    case Kind::Invalid:
        break;
    }
    return E_INVALIDARG;
}

HRESULT BoardAccessible::childVariant(long id, VARIANT* out)
{
    VariantInit(out);
    // accNavigate() passes the neighbouring id unchecked, so a step before the first child or
    // after the last ends here, with `out` left empty.
    if (id < 1 || id > childCount())
        return S_FALSE;
    IDispatch* object = nullptr;
    // A text has no object and gives S_FALSE, so it is told by its id; so is a button whose object
    // could not be had. Otherwise the reference obtained goes to the caller inside the variant.
    if (get_accChild(longVariant(id), &object) == S_OK) {
        out->vt = VT_DISPATCH;
        out->pdispVal = object;
    } else {
        *out = longVariant(id);
    }
    return S_OK;
}

HRESULT BoardAccessible::get_accParent(IDispatch** parent)
{
    if (parent == nullptr)
        return E_POINTER;
    *parent = nullptr;
    return board_ == nullptr ? CO_E_OBJNOTCONNECTED : standard_->get_accParent(parent);
}

HRESULT BoardAccessible::get_accChildCount(long* count)
{
    if (count == nullptr)
        return E_POINTER;
    if (board_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    *count = childCount();
    return S_OK;
}

// The texts are simple elements of this object; each button is an object of its own.
HRESULT BoardAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (board_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    switch (kindOf(child)) {
    case Kind::Text:
        return S_FALSE;
    case Kind::Button:
        // Asks for IDispatch, the type that get_accChild hands out, where route() needs
        // IAccessible to forward a call.
        return AccessibleObjectFromWindow(buttonOf(child),
                                          static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch,
                                          reinterpret_cast<void**>(object));
    // Takes in Self as well as Invalid: the board is not its own child.
    default:
        return E_INVALIDARG;
    }
}

HRESULT BoardAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (name == nullptr)
        return E_POINTER;
    *name = nullptr;
    // A text that the board has no name for ends as S_FALSE with a null name, by way of toBstr().
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->get_accName(c, name); },
        [&](long id) { return toBstr(boardTextName(*board_, id), name); });
}

HRESULT BoardAccessible::get_accValue(VARIANT child, BSTR* value)
{
    if (value == nullptr)
        return E_POINTER;
    *value = nullptr;
    // The painted wording is given as a text's name, so a text has no value besides;
    // DISP_E_MEMBERNOTFOUND tells the client that the property is not supported.
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->get_accValue(c, value); },
        [](long) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT BoardAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    if (description == nullptr)
        return E_POINTER;
    *description = nullptr;
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->get_accDescription(c, description); },
        [](long) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT BoardAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (role == nullptr)
        return E_POINTER;
    // Makes the variant VT_EMPTY without freeing earlier contents, so it is well defined even when
    // route() fails before anything fills it.
    VariantInit(role);
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->get_accRole(c, role); },
        [&](long) {
            *role = longVariant(ROLE_SYSTEM_STATICTEXT);
            return S_OK;
        });
}

HRESULT BoardAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (state == nullptr)
        return E_POINTER;
    VariantInit(state);
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->get_accState(c, state); },
        [&](long id) {
            // Both must hold: a text the board shows is still invisible while its window, or a
            // parent of it, is hidden.
            const bool shown = boardTextShown(*board_, id) && IsWindowVisible(window_);
            *state = longVariant(STATE_SYSTEM_READONLY | (shown ? 0 : STATE_SYSTEM_INVISIBLE));
            return S_OK;
        });
}

HRESULT BoardAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    if (help == nullptr)
        return E_POINTER;
    *help = nullptr;
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->get_accHelp(c, help); },
        [](long) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT BoardAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    // Both outputs are checked before either is written, so a call that fails here changes
    // nothing.
    if (file == nullptr || topic == nullptr)
        return E_POINTER;
    *file = nullptr;
    *topic = 0;
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->get_accHelpTopic(file, c, topic); },
        [](long) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT BoardAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    if (shortcut == nullptr)
        return E_POINTER;
    *shortcut = nullptr;
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->get_accKeyboardShortcut(c, shortcut); },
        [](long) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT BoardAccessible::get_accFocus(VARIANT* focused)
{
    if (focused == nullptr)
        return E_POINTER;
    VariantInit(focused);
    // Asked of the standard object alone; the texts are not considered.
    return board_ == nullptr ? CO_E_OBJNOTCONNECTED : standard_->get_accFocus(focused);
}

HRESULT BoardAccessible::get_accSelection(VARIANT* selected)
{
    if (selected == nullptr)
        return E_POINTER;
    VariantInit(selected);
    return board_ == nullptr ? CO_E_OBJNOTCONNECTED : standard_->get_accSelection(selected);
}

HRESULT BoardAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (action == nullptr)
        return E_POINTER;
    *action = nullptr;
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->get_accDefaultAction(c, action); },
        [](long) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT BoardAccessible::accSelect(long flags, VARIANT child)
{
    // There is no output to clear. A text can be neither focused nor selected, so only the board
    // and the buttons pass the request on.
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->accSelect(flags, c); },
        [](long) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT BoardAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->accLocation(left, top, width, height, c); },
        [&](long id) {
            RECT r = labelRect_(labelOfBoardText(id));
            // A text without a place on the screen gives S_FALSE, with the four outputs still at
            // the zeros set above.
            if (IsRectEmpty(&r) || !boardTextShown(*board_, id))
                return S_FALSE;
            // The label's rectangle is in client pixels, but MSAA wants screen pixels. Passing
            // both corners in one call lets Windows keep left and right in order if the window is
            // mirrored.
            MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&r), 2);
            *left = r.left;
            *top = r.top;
            *width = r.right - r.left;
            *height = r.bottom - r.top;
            return S_OK;
        });
}

// The children follow one another in reading order, the buttons last.
HRESULT BoardAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    if (end == nullptr)
        return E_POINTER;
    VariantInit(end);
    if (board_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    const Kind kind = kindOf(start);
    if (kind == Kind::Invalid)
        return E_INVALIDARG;
    if (kind == Kind::Self) {
        // Id 1 is the first text, or the first button if there are no texts.
        if (direction == NAVDIR_FIRSTCHILD)
            return childVariant(1, end);
        if (direction == NAVDIR_LASTCHILD)
            return childVariant(childCount(), end);
        // From the board itself, the remaining directions lead to what lies around the window,
        // which the standard object knows.
        return standard_->accNavigate(direction, start, end);
    }
    // Texts and buttons share one run of ids, so the step from the last text reaches the first
    // button without a special case.
    if (direction == NAVDIR_NEXT)
        return childVariant(start.lVal + 1, end);
    if (direction == NAVDIR_PREVIOUS)
        return childVariant(start.lVal - 1, end);
    // Moves by position, such as up or left, are not answered from a child; `end` stays empty.
    return S_FALSE;
}

HRESULT BoardAccessible::accHitTest(long x, long y, VARIANT* child)
{
    if (child == nullptr)
        return E_POINTER;
    VariantInit(child);
    if (board_ == nullptr)
        return CO_E_OBJNOTCONNECTED;
    const HRESULT result = standard_->accHitTest(x, y, child);
    // A failure, a point outside or a hit on something other than the board is passed on as it is.
    // Just a hit on the bare board needs the search through the texts.
    if (result != S_OK || child->vt != VT_I4 || child->lVal != CHILDID_SELF)
        return result;
    // On the board itself, not on a button: the text read last there is on top.
    POINT at{x, y};
    // The point comes in screen pixels and the label rectangles are in client pixels.
    ScreenToClient(window_, &at);
    // Counting down lets the higher id win: where texts 2 and 5 overlap, 5 is found. If none is
    // hit, `child` keeps the CHILDID_SELF that the standard object put there.
    for (long id = boardTextCount(); id >= 1; --id) {
        const RECT r = labelRect_(labelOfBoardText(id));
        if (boardTextShown(*board_, id) && PtInRect(&r, at)) {
            *child = longVariant(id);
            break;
        }
    }
    return S_OK;
}

HRESULT BoardAccessible::accDoDefaultAction(VARIANT child)
{
    // Matches get_accDefaultAction(): a text names no action there and performs none here.
    return route(
        child, [&](IAccessible* a, VARIANT c) { return a->accDoDefaultAction(c); },
        [](long) { return DISP_E_MEMBERNOTFOUND; });
}

// Names and values cannot be set from outside, whichever child is meant.
HRESULT BoardAccessible::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT BoardAccessible::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace orvenna::win32
