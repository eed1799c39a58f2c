/*
 * Looks up an accessible object either from a control's handle or from a point on the screen, and
 * copies its name and window into a plain result. Both ways share nameOf and release the COM
 * object before returning, so callers own nothing.
 */
#include "e2e/common/accessible_reader.h"

#include <oleacc.h>

namespace e2e {
namespace {

// The name of an object, or of one of its simple children.
std::wstring nameOf(IAccessible* object, VARIANT child) {
    BSTR name = nullptr;
    std::wstring result;
    // An object without a name answers S_FALSE or a null string, and both give an empty result.
    if (object->get_accName(child, &name) == S_OK && name)
        result.assign(name, SysStringLen(name));
    SysFreeString(name);
    return result;
}

VARIANT self() {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

} // namespace

AccessibleFound accessibleByControl(HWND control) {
    IAccessible* object = nullptr;
    AccessibleFound result;
    // MinGW's IID_IAccessible resolves to an import thunk, not to the interface's identifier.
    result.result = AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                               reinterpret_cast<void**>(&object));
    if (FAILED(result.result) || !object)
        return result;
    result = {S_OK, true, control, nameOf(object, self())};
    object->Release();
    return result;
}

AccessibleFound accessibleByHitTest(HWND window, POINT clientPoint) {
    // AccessibleObjectFromPoint takes screen coordinates.
    POINT screen = clientPoint;
    ClientToScreen(window, &screen);
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    AccessibleFound result;
    result.result = AccessibleObjectFromPoint(screen, &object, &child);
    if (FAILED(result.result) || !object)
        return result;
    result.found = true;
    WindowFromAccessibleObject(object, &result.window);
    // The hit may be a simple child without an object of its own, so the name is asked from its
    // parent object with the child's id.
    result.name = nameOf(object, child);
    object->Release();
    VariantClear(&child);
    return result;
}

} // namespace e2e
