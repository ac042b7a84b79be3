#pragma once

#include "win32/windows_api.h"

#include <oleacc.h>

#include <array>
#include <functional>

#include "board/board.h"

namespace orvenna::win32 {

// The board window's client area for screen readers (MSAA): the window's own
// standard object, with the painted texts as static-text children (see
// board_texts.h) and the push buttons after them. Made with one reference,
// the window's; the window calls disconnect() as it goes, after which clients
// that still hold the object get CO_E_OBJNOTCONNECTED.
class BoardAccessible final : public IAccessible {
public:
    using LabelRect = std::function<RECT(LabelId)>;  // client pixels; empty while hidden

    static BoardAccessible* create(HWND window, const Board& board, LabelRect labelRect,
                                   const std::array<HWND, kButtonCount>& buttons);
    void disconnect();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: clients call IAccessible's methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    enum class Kind { Self, Text, Button, Invalid };

    BoardAccessible(HWND window, const Board& board, LabelRect labelRect, const std::array<HWND, kButtonCount>& buttons,
                    IAccessible* standard);
    ~BoardAccessible();

    Kind kindOf(const VARIANT& child) const;
    long childCount() const;
    HWND buttonOf(const VARIANT& child) const;
    template <class Forward, class Text>
    HRESULT route(const VARIANT& child, Forward forward, Text text);
    // A child as accNavigate gives it: an object of its own, else its id; S_FALSE past the ends.
    HRESULT childVariant(long id, VARIANT* out);

    LONG references_ = 1;
    HWND window_;
    const Board* board_;  // null once disconnected
    LabelRect labelRect_;
    std::array<HWND, kButtonCount> buttons_;
    IAccessible* standard_;  // the window's standard client object, for what the board adds nothing to
};

}  // namespace orvenna::win32
