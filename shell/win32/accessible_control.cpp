#include "shell/win32/accessible_control.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>
#include <new>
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

// Every method a client calls crosses a COM boundary, which no exception
// may cross: each runs behind this guard, which gives the failure back as
// COM reports one.
template <typename Body>
HRESULT Guarded(Body&& body) noexcept {
  try {
    return body();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

// The system's object for a control's window, with the name, role,
// description and states that the window description gives the control in
// place of those the system finds; everything else, the children and their
// enumeration included, as the system has it.
class AccessibleControl final : public IAccessible, public IOleWindow, public IEnumVARIANT {
 public:
  AccessibleControl(UniqueCom<IAccessible> system, HWND hwnd, const AccessiblePart& part) noexcept
      : system_(std::move(system)), hwnd_(hwnd), part_(part) {}
  AccessibleControl(const AccessibleControl&) = delete;
  AccessibleControl& operator=(const AccessibleControl&) = delete;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) noexcept override;
  ULONG STDMETHODCALLTYPE AddRef() noexcept override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() noexcept override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) noexcept override {
    return Guarded([&] { return system_->GetTypeInfoCount(count); });
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale,
                                        ITypeInfo** info) noexcept override {
    return Guarded([&] { return system_->GetTypeInfo(index, locale, info); });
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) noexcept override {
    return Guarded([&] { return system_->GetIDsOfNames(iid, names, count, locale, ids); });
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argumentError) noexcept override;

  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) noexcept override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) noexcept override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) noexcept override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) noexcept override;

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) noexcept override {
    return Guarded([&] { return system_->get_accParent(parent); });
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) noexcept override {
    return Guarded([&] { return system_->get_accChildCount(count); });
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) noexcept override {
    return Guarded([&] { return system_->get_accChild(child, object); });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) noexcept override {
    return Guarded([&] { return system_->get_accValue(child, value); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) noexcept override {
    return Guarded([&] { return system_->get_accHelp(child, help); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child,
                                             long* topic) noexcept override {
    return Guarded([&] { return system_->get_accHelpTopic(file, child, topic); });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child,
                                                    BSTR* shortcut) noexcept override {
    return Guarded([&] { return system_->get_accKeyboardShortcut(child, shortcut); });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) noexcept override {
    return Guarded([&] { return system_->get_accFocus(focus); });
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) noexcept override {
    return Guarded([&] { return system_->get_accSelection(selection); });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) noexcept override {
    return Guarded([&] { return system_->get_accDefaultAction(child, action); });
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) noexcept override {
    return Guarded([&] { return system_->accSelect(flags, child); });
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) noexcept override {
    return Guarded([&] { return system_->accLocation(left, top, width, height, child); });
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start,
                                        VARIANT* end) noexcept override {
    return Guarded([&] { return system_->accNavigate(direction, start, end); });
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) noexcept override {
    return Guarded([&] { return system_->accHitTest(left, top, child); });
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) noexcept override {
    return Guarded([&] { return system_->accDoDefaultAction(child); });
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) noexcept override {
    return Guarded([&] { return system_->put_accName(child, name); });
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) noexcept override {
    return Guarded([&] { return system_->put_accValue(child, value); });
  }

  // For WindowFromAccessibleObject.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) noexcept override;
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) noexcept override { return E_NOTIMPL; }

  // The system's enumeration of the children, for AccessibleChildren; only
  // reached once QueryInterface has found it.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) noexcept override {
    return Guarded([&] { return enumerator_->Next(count, children, fetched); });
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) noexcept override {
    return Guarded([&] { return enumerator_->Skip(count); });
  }
  HRESULT STDMETHODCALLTYPE Reset() noexcept override {
    return Guarded([&] { return enumerator_->Reset(); });
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) noexcept override {
    return Guarded([&] { return enumerator_->Clone(copy); });
  }

 private:
  ~AccessibleControl() = default;

  // Whether the system's object enumerates its children; keeps its
  // enumeration when it does.
  bool FindEnumerator();

  UniqueCom<IAccessible> system_;
  UniqueCom<IEnumVARIANT> enumerator_;
  HWND hwnd_;
  AccessiblePart part_;
  LONG references_ = 1;
};

// The interfaces of the object itself, and the enumeration where the
// system's object has one; IAccIdentity, which annotations go by, oleacc
// supplies for a client object a window returns.
HRESULT AccessibleControl::QueryInterface(REFIID iid, void** out) noexcept {
  return Guarded([&] {
    if (out == nullptr) {
      return E_POINTER;
    }
    *out = nullptr;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
    } else if (iid == __uuidof(IOleWindow)) {
      *out = static_cast<IOleWindow*>(this);
    } else if (iid == __uuidof(IEnumVARIANT) && FindEnumerator()) {
      *out = static_cast<IEnumVARIANT*>(this);
    } else {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  });
}

bool AccessibleControl::FindEnumerator() {
  IEnumVARIANT* found = nullptr;
  if (!enumerator_ && SUCCEEDED(system_->QueryInterface(__uuidof(IEnumVARIANT),
                                                        reinterpret_cast<void**>(&found)))) {
    enumerator_.reset(found);
  }
  return enumerator_ != nullptr;
}

ULONG AccessibleControl::Release() noexcept {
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
                                  UINT* argumentError) noexcept {
  return Guarded([&] {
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
      outcome =
          member == DISPID_ACC_ROLE ? get_accRole(child, &value) : get_accState(child, &value);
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
  });
}

HRESULT AccessibleControl::get_accName(VARIANT child, BSTR* name) noexcept {
  return Guarded([&] {
    return IsSelf(child) ? HandOver(AccessibleName(part_, hwnd_), name)
                         : system_->get_accName(child, name);
  });
}

HRESULT AccessibleControl::get_accRole(VARIANT child, VARIANT* role) noexcept {
  return Guarded([&] {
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
  });
}

// The system's states, with those the window adds: a radio item's check,
// which the system's object reports on Windows but not everywhere, and the
// status line's alert.
HRESULT AccessibleControl::get_accState(VARIANT child, VARIANT* state) noexcept {
  return Guarded([&] {
    const HRESULT outcome = system_->get_accState(child, state);
    if (SUCCEEDED(outcome) && IsSelf(child) && state->vt == VT_I4) {
      state->lVal |= AddedStates(part_, hwnd_);
    }
    return outcome;
  });
}

HRESULT AccessibleControl::get_accDescription(VARIANT child, BSTR* description) noexcept {
  return Guarded([&] {
    if (!IsSelf(child)) {
      return system_->get_accDescription(child, description);
    }
    const std::wstring ours = AccessibleDescription(part_);
    return ours.empty() ? system_->get_accDescription(child, description)
                        : HandOver(ours, description);
  });
}

HRESULT AccessibleControl::GetWindow(HWND* window) noexcept {
  return Guarded([&] {
    if (window == nullptr) {
      return E_POINTER;
    }
    *window = hwnd_;
    return S_OK;
  });
}

// A fresh object for each request, which the caller holds for as long as
// it needs; 0 when the system has none for the window, or no memory is
// left for ours.
LRESULT ServeClientObject(HWND hwnd, const AccessiblePart& part, WPARAM wParam) noexcept {
  IAccessible* created = nullptr;
  if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                       reinterpret_cast<void**>(&created)))) {
    return 0;
  }
  UniqueCom<IAccessible> system(created);
  const UniqueCom<IAccessible> control(new (std::nothrow)
                                           AccessibleControl(std::move(system), hwnd, part));
  return control ? LresultFromObject(__uuidof(IAccessible), wParam, control.get()) : 0;
}

// The part lives as long as the window: it goes with the subclass as the
// window is destroyed. Nothing here throws into the common controls.
LRESULT CALLBACK ServeProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data) noexcept {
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
