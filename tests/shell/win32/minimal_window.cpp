// The yardstick for pelorin.exe's start-up: the least a Win32 program with a
// window of Japanese text does: register a class, create a window with one
// static control in the window's face ("ＭＳ Ｐゴシック", at the size of most
// of its labels, sized to its text as pelorin.exe sizes its labels before it
// shows its window), show it and run the message loop until it is closed.
// Its start-up under Wine is what any such window costs, the font machinery
// for Japanese text included (scripts/measure_windows_startup).
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = L"MinimalWindow";
  RegisterClassW(&windowClass);
  HWND window =
      CreateWindowExW(0, windowClass.lpszClassName, L"Minimal window", WS_OVERLAPPEDWINDOW, 194,
                      111, 322, 327, nullptr, nullptr, instance, nullptr);
  LOGFONTW face{};
  face.lfHeight = -17;
  face.lfWeight = FW_NORMAL;
  face.lfCharSet = SHIFTJIS_CHARSET;
  face.lfQuality = CLEARTYPE_QUALITY;
  lstrcpynW(face.lfFaceName, L"ＭＳ Ｐゴシック", LF_FACESIZE);
  HFONT font = CreateFontIndirectW(&face);
  const wchar_t text[] = L"計算結果は参考値です";
  HDC measuring = CreateCompatibleDC(nullptr);
  SelectObject(measuring, font);
  SIZE extent{};
  GetTextExtentPoint32W(measuring, text, lstrlenW(text), &extent);
  DeleteDC(measuring);
  HWND caption = CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE, 8, 8, extent.cx,
                                 extent.cy, window, nullptr, instance, nullptr);
  SendMessageW(caption, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  ShowWindow(window, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  DeleteObject(font);
  return static_cast<int>(message.wParam);
}
