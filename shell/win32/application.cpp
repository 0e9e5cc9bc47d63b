#include "shell/win32/application.h"

#include <commctrl.h>

#include <optional>
#include <string>

#include "shell/win32/form1.h"
#include "shell/win32/handles.h"
#include "shell/win32/text_encoding.h"
#include "window/escaped_errors.h"
#include "window/form_description.h"

namespace pelorin::win32 {
namespace {

UniqueIcon LoadMainIcon(HINSTANCE instance, int width, int height) {
  return UniqueIcon(static_cast<HICON>(
      LoadImageW(instance, L"MAINICON", IMAGE_ICON, width, height, LR_DEFAULTCOLOR)));
}

// Each in a box captioned with the window's title, with the stop icon, owned
// by the window so that it stands above it.
void ShowEscapedErrors(HWND owner, EscapedErrors& errors) {
  while (const std::optional<std::string> text = errors.TakeNext()) {
    MessageBoxW(owner, Utf8ToWide(*text).c_str(), Utf8ToWide(kForm1.caption).c_str(),
                MB_ICONSTOP | MB_OK);
  }
}

// A box runs a loop of its own, so it opens only once a message has been
// handled, never inside the handling.
int RunMessageLoop(TForm1& form, EscapedErrors& errors) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (!form.PreTranslate(message) && !IsDialogMessageW(form.Handle(), &message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    ShowEscapedErrors(form.Handle(), errors);
  }
  return 0;
}

}  // namespace

int RunApplication(HINSTANCE instance, int showCommand) {
  // Screen readers reach the window through COM.
  const ComApartment apartment;
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                     ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
  const UniqueIcon icon =
      LoadMainIcon(instance, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  const UniqueIcon smallIcon =
      LoadMainIcon(instance, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
  EscapedErrors errors;
  std::optional<TForm1> form;
  errors.Guard([&] {
    form.emplace(errors);
    TForm1::RegisterClasses(instance, icon.get(), smallIcon.get());
    form->Create(instance);
  });
  if (!form || form->Handle() == nullptr) {
    ShowEscapedErrors(nullptr, errors);
    return 1;
  }
  ShowWindow(form->Handle(), showCommand);
  UpdateWindow(form->Handle());
  form->FocusFirstControl();
  return RunMessageLoop(*form, errors);
}

}  // namespace pelorin::win32
