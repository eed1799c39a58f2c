#include "toolkit/win32/accessible_name.h"

#include "toolkit/win32/window_calls.h"

#include <map>
#include <new>
#include <oleacc.h>

namespace toolkit::win32 {

namespace {

// The controls so named, with their own window procedure: kept in the program, so that the
// messages a control gets on every tick (check marks, repaints) cost no call to the platform.
struct NamedControl {
    // The procedure the control had before; messages are passed on to it.
    WNDPROC procedure;
    std::wstring name;
};

std::map<HWND, NamedControl>& namedControls() {
    static std::map<HWND, NamedControl> controls;
    return controls;
}

using CreateStdFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using LresultFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using AllocStringFunction = BSTR(WINAPI*)(const OLECHAR*);
using InitializeFunction = HRESULT(WINAPI*)(LPVOID);

// Uses the library if the process already has it and loads it otherwise. The result is null when
// the library or the function is missing, and Function must match the real signature, as the cast
// checks nothing.
template <class Function> Function libraryFunction(const char* library, const char* name) {
    HMODULE module = GetModuleHandleA(library);
    if (!module)
        module = loadSystemLibrary(library);
    return module
               ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
               : nullptr;
}

struct Libraries {
    CreateStdFunction createStd = nullptr;
    LresultFunction lresult = nullptr;
    AllocStringFunction allocString = nullptr;
    // True only when all three functions were found and COM was set up; the pointers may be called
    // only then.
    bool ready = false;
};

// Loaded at the first question of a screen reader; COM set up for this thread then.
const Libraries& libraries() {
    // A local static runs this once, so a failure is remembered too and later requests do not try
    // again.
    static const Libraries loaded = [] {
        Libraries l;
        l.createStd = libraryFunction<CreateStdFunction>("oleacc.dll", "CreateStdAccessibleObject");
        l.lresult = libraryFunction<LresultFunction>("oleacc.dll", "LresultFromObject");
        l.allocString = libraryFunction<AllocStringFunction>("oleaut32.dll", "SysAllocString");
        auto initialize = libraryFunction<InitializeFunction>("ole32.dll", "CoInitialize");
        // COM is initialised last, and only if every function was found. SUCCEEDED also accepts
        // S_FALSE, the answer when the thread had COM already.
        l.ready = l.createStd && l.lresult && l.allocString && initialize &&
                  SUCCEEDED(initialize(nullptr));
        return l;
    }();
    return loaded;
}

// The platform's object of a control, named otherwise: every call but the name goes to it.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to inner, hence no AddRef, and copies the name, so the
    // object can outlive the control's map entry.
    NamedAccessible(IAccessible* inner, const std::wstring& name) : inner_(inner), name_(name) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (!object)
            return E_POINTER;
        // These three interfaces must lead to the wrapper; passed to the inner object, they would
        // give the caller the original name again.
        if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) ||
            riid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        return inner_->QueryInterface(riid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local because the member is gone after delete this.
        const long left = --references_;
        if (left == 0) {
            inner_->Release();
            delete this;
        }
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        return inner_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT n, LCID locale, ITypeInfo** info) override {
        return inner_->GetTypeInfo(n, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override {
        return inner_->GetIDsOfNames(riid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* wrong) override {
        return inner_->Invoke(id, riid, locale, flags, parameters, result, exception, wrong);
    }

    // Only the control itself gets the new name; a child element keeps the inner object's. The
    // string is a fresh BSTR that the caller frees. The allocation function is known to be there,
    // since a wrapper is made only once the libraries are ready.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        if (child.vt != VT_I4 || child.lVal != CHILDID_SELF)
            return inner_->get_accName(child, name);
        if (!name)
            return E_POINTER;
        *name = libraries().allocString(name_.c_str());
        return *name ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        return inner_->get_accParent(parent);
    }
    // The wrapper adds no children of its own, so the inner object's count and child ids hold
    // unchanged.
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        return inner_->get_accChildCount(count);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
        return inner_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        return inner_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
        return inner_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        return inner_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        return inner_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
        return inner_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
        return inner_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return inner_->get_accKeyboardShortcut(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
        return inner_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return inner_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return inner_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        return inner_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* x, LONG* y, LONG* width, LONG* height,
                                          VARIANT child) override {
        return inner_->accLocation(x, y, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        return inner_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        return inner_->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return inner_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return inner_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return inner_->put_accValue(child, value);
    }

private:
    // An owned reference, given back when the last reference to the wrapper goes.
    IAccessible* inner_;
    std::wstring name_;
    // Starts at 1 for the creator, which must release it.
    long references_ = 1;
};

// The screen reader's question for the control's own object; 0 where it cannot be answered
// (the platform's default answer follows).
LRESULT answerForObject(HWND control, const std::wstring& name, WPARAM wParam) {
    const Libraries& l = libraries();
    if (!l.ready)
        return 0;
    IAccessible* inner = nullptr;
    // On success inner carries a reference that must either pass to the wrapper or be released
    // here.
    if (FAILED(l.createStd(control, OBJID_CLIENT, __uuidof(IAccessible),
                           reinterpret_cast<void**>(&inner))) ||
        !inner)
        return 0;
    auto* named = new (std::nothrow) NamedAccessible(inner, name);
    if (!named) {
        inner->Release();
        return 0;
    }
    // LresultFromObject holds its own reference while the reader needs the object, so ours is
    // released next, whether it succeeded or not. After a failure that release destroys the
    // wrapper and the inner object.
    const LRESULT answer = l.lresult(__uuidof(IAccessible), wParam, named);
    named->Release();
    // A failure comes back as a negative HRESULT; 0 makes the caller fall through to the previous
    // procedure.
    return answer > 0 ? answer : 0;
}

LRESULT CALLBACK namedControlProcedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    auto found = namedControls().find(control);
    // Without an entry there is no previous procedure to call, so the platform's default handles
    // the message.
    if (found == namedControls().end())
        return ansiFunctions() ? DefWindowProcA(control, message, wParam, lParam)
                               : DefWindowProcW(control, message, wParam, lParam);
    // Copied out because the entry may be erased before the call at the end.
    const WNDPROC previous = found->second.procedure;
    // Only the low 32 bits count: in a 64-bit program lParam may arrive as 0x00000000FFFFFFFC,
    // which equals OBJID_CLIENT (-4) only after the cast.
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT)
        if (LRESULT answer = answerForObject(control, found->second.name, wParam))
            return answer;
    // The last message a window gets. Erasing the entry matters because the platform may reuse the
    // handle value for a new window, which would otherwise be taken for one already named. The
    // previous procedure still sees this message below.
    if (message == WM_NCDESTROY) {
        setWindowLong(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        namedControls().erase(found);
    }
    return ansiFunctions() ? CallWindowProcA(previous, control, message, wParam, lParam)
                           : CallWindowProcW(previous, control, message, wParam, lParam);
}

} // namespace

void giveAccessibleName(HWND control, const std::wstring& name) {
    auto [entry, added] = namedControls().try_emplace(control, NamedControl{nullptr, name});
    entry->second.name = name;
    // On a repeated call only the name changes. Reading the procedure again would store
    // namedControlProcedure as its own predecessor, and passing a message on would recurse without
    // end.
    if (!added)
        return;
    // Must be stored before the new procedure is installed, which would otherwise pass messages on
    // to a null pointer.
    entry->second.procedure = reinterpret_cast<WNDPROC>(windowLong(control, GWLP_WNDPROC));
    setWindowLong(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(namedControlProcedure));
}

} // namespace toolkit::win32
