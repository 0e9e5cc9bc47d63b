#include "shell/win32/application.h"

#include <commctrl.h>

#include "shell/win32/escaped_error.h"
#include "shell/win32/form1.h"
#include "shell/win32/gdi_handles.h"

namespace pelorin::win32 {
namespace {

UniqueIcon LoadMainIcon(HINSTANCE instance, int width, int height) {
  return UniqueIcon(static_cast<HICON>(
      LoadImageW(instance, L"MAINICON", IMAGE_ICON, width, height, LR_DEFAULTCOLOR)));
}

int RunMessageLoop(TForm1& form) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (form.PreTranslate(message) || IsDialogMessageW(form.Handle(), &message)) {
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace

int RunApplication(HINSTANCE instance, int showCommand) {
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX),
                                     ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&classes);
  const UniqueIcon icon =
      LoadMainIcon(instance, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
  const UniqueIcon smallIcon =
      LoadMainIcon(instance, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
  TForm1 form;
  try {
    TForm1::RegisterClasses(instance, icon.get(), smallIcon.get());
    form.Create(instance);
  } catch (const std::exception& error) {
    ShowEscapedError(nullptr, error);
    return 1;
  }
  ShowWindow(form.Handle(), showCommand);
  UpdateWindow(form.Handle());
  SetFocus(form.InitialFocus());
  return RunMessageLoop(form);
}

}  // namespace pelorin::win32
