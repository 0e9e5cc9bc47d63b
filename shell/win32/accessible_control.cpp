#include "shell/win32/accessible_control.h"

#include <windowsx.h>

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "shell/win32/handles.h"

namespace pelorin::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

bool IsSelf(const VARIANT& child) {
  return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// A text for the caller, who frees it; none and S_FALSE for an empty text,
// as for an object that does not have the property.
HRESULT HandOver(const std::wstring& text, BSTR* out) {
  if (out == nullptr) {
    return E_POINTER;
  }
  *out = nullptr;
  if (text.empty()) {
    return S_FALSE;
  }
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// The child an IDispatch call names, as a VT_I4; the object itself when the
// optional argument is left out.
HRESULT ChildArgument(const DISPPARAMS& params, VARIANT* child) {
  VariantInit(child);
  if (params.cArgs == 0 || params.rgvarg[0].vt == VT_ERROR) {
    child->vt = VT_I4;
    child->lVal = CHILDID_SELF;
    return S_OK;
  }
  return VariantChangeType(child, &params.rgvarg[0], 0, VT_I4);
}

// The system's object for a control's window, with the name, role,
// description and checked state that the window description gives the
// control in place of those the system finds; everything else, the
// children included, as the system has it.
class AccessibleControl final : public IAccessible, public IOleWindow {
 public:
  AccessibleControl(UniqueCom<IAccessible> system, HWND hwnd, const AccessiblePart& part)
      : system_(std::move(system)), hwnd_(hwnd), part_(part) {}
  AccessibleControl(const AccessibleControl&) = delete;
  AccessibleControl& operator=(const AccessibleControl&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return system_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return system_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return system_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) override;

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return system_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    return system_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return system_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return system_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return system_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return system_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return system_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return system_->get_accFocus(focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return system_->get_accSelection(selection);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return system_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return system_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    return system_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    return system_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override {
    return system_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return system_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return system_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return system_->put_accValue(child, value);
  }

  // For WindowFromAccessibleObject.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

 private:
  ~AccessibleControl() = default;

  UniqueCom<IAccessible> system_;
  HWND hwnd_;
  AccessiblePart part_;
  LONG references_ = 1;
};

// The interfaces of the object itself; IAccIdentity, which annotations go
// by, oleacc supplies for a client object a window returns.
HRESULT AccessibleControl::QueryInterface(REFIID iid, void** out) {
  if (out == nullptr) {
    return E_POINTER;
  }
  if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
    *out = static_cast<IAccessible*>(this);
  } else if (iid == __uuidof(IOleWindow)) {
    *out = static_cast<IOleWindow*>(this);
  } else {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  AddRef();
  return S_OK;
}

ULONG AccessibleControl::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) {
    delete this;
  }
  return static_cast<ULONG>(left);
}

// Clients that go through IDispatch read the same four properties; the rest
// is the system's.
HRESULT AccessibleControl::Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                  DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                  UINT* argumentError) {
  const bool ours = member == DISPID_ACC_NAME || member == DISPID_ACC_ROLE ||
                    member == DISPID_ACC_STATE || member == DISPID_ACC_DESCRIPTION;
  if (!ours || (flags & DISPATCH_PROPERTYGET) == 0 || params == nullptr || params->cArgs > 1) {
    return system_->Invoke(member, iid, locale, flags, params, result, exception, argumentError);
  }
  VARIANT child;
  if (FAILED(ChildArgument(*params, &child))) {
    if (argumentError != nullptr) {
      *argumentError = 0;
    }
    return DISP_E_TYPEMISMATCH;
  }
  VARIANT value{};
  VariantInit(&value);
  HRESULT outcome = S_OK;
  if (member == DISPID_ACC_NAME || member == DISPID_ACC_DESCRIPTION) {
    value.vt = VT_BSTR;
    value.bstrVal = nullptr;
    outcome = member == DISPID_ACC_NAME ? get_accName(child, &value.bstrVal)
                                        : get_accDescription(child, &value.bstrVal);
  } else {
    outcome = member == DISPID_ACC_ROLE ? get_accRole(child, &value) : get_accState(child, &value);
  }
  if (FAILED(outcome)) {
    return outcome;
  }
  if (result != nullptr) {
    *result = value;
  } else {
    VariantClear(&value);
  }
  return S_OK;
}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) {
  if (!IsSelf(child)) {
    return system_->get_accName(child, name);
  }
  try {
    return HandOver(AccessibleName(part_, hwnd_), name);
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) {
  if (!IsSelf(child)) {
    return system_->get_accRole(child, role);
  }
  if (role == nullptr) {
    return E_POINTER;
  }
  VariantInit(role);
  role->vt = VT_I4;
  role->lVal = AccessibleRole(part_);
  return S_OK;
}

// A radio item's check, which the system's object reports on Windows, but
// not everywhere.
HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state) {
  const HRESULT outcome = system_->get_accState(child, state);
  if (SUCCEEDED(outcome) && IsSelf(child) && state->vt == VT_I4 && part_.item >= 0 &&
      Button_GetCheck(hwnd_) == BST_CHECKED) {
    state->lVal |= STATE_SYSTEM_CHECKED;
  }
  return outcome;
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description) {
  if (!IsSelf(child)) {
    return system_->get_accDescription(child, description);
  }
  try {
    const std::wstring ours = AccessibleDescription(part_);
    return ours.empty() ? system_->get_accDescription(child, description)
                        : HandOver(ours, description);
  } catch (...) {
    return E_OUTOFMEMORY;
  }
}

HRESULT AccessibleControl::GetWindow(HWND* window) {
  if (window == nullptr) {
    return E_POINTER;
  }
  *window = hwnd_;
  return S_OK;
}

// A fresh object for each request, which the caller holds for as long as
// it needs; 0 when the system has none for the window.
LRESULT ServeClientObject(HWND hwnd, const AccessiblePart& part, WPARAM wParam) {
  IAccessible* system = nullptr;
  if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&system)))) {
    return 0;
  }
  const UniqueCom<IAccessible> control(
      new AccessibleControl(UniqueCom<IAccessible>(system), hwnd, part));
  return LresultFromObject(__uuidof(IAccessible), wParam, control.get());
}

// The part lives as long as the window: it goes with the subclass as the
// window is destroyed.
LRESULT CALLBACK ServeProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) {
  auto* part = reinterpret_cast<AccessiblePart*>(data);
  if (message == WM_GETOBJECT && static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
    if (const LRESULT served = ServeClientObject(hwnd, *part, wParam); served > 0) {
      return served;
    }
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, ServeProcedure, kSubclassId);
    delete part;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void ServeAccessibleObject(HWND hwnd, const AccessiblePart& part) {
  auto served = std::make_unique<AccessiblePart>(part);
  if (!SetWindowSubclass(hwnd, ServeProcedure, kSubclassId,
                         reinterpret_cast<DWORD_PTR>(served.get()))) {
    throw std::runtime_error("cannot give a control its accessible object");
  }
  static_cast<void>(served.release());
}

}  // namespace pelorin::win32
