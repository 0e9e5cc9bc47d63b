#include "shell/win32/fonts.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "shell/win32/text_encoding.h"
#include "window/form_description.h"

namespace pelorin::win32 {
namespace {

// Japanese faces that stand in for the window's own where it is missing.
constexpr std::array<const wchar_t*, 4> kStandIns = {
    L"Meiryo UI",
    L"Yu Gothic UI",
    L"MS UI Gothic",
    L"IPAPGothic",
};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Returning zero stops the enumeration at the first match, which is enough to show the face is
  // installed.
  return 0;
}

bool IsInstalled(HDC dc, const std::wstring& face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  // At most LF_FACESIZE - 1 characters go into the zeroed struct, so the name stays terminated; a
  // longer name is cut.
  wcsncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The window's face, else the first stand-in installed. None installed: the
// first by name, and the font mapper picks a Japanese face for the
// character set.
std::wstring ChooseFace() {
  std::vector<std::wstring> faces(kStandIns.begin(), kStandIns.end());
  if (!kForm1Window.fontFace.empty()) {
    faces.insert(faces.begin(), Utf8ToWide(kForm1Window.fontFace));
  }
  const ScreenDc screen;
  for (const std::wstring& face : faces) {
    if (IsInstalled(screen.get(), face)) {
      return face;
    }
  }
  return faces.front();
}

}  // namespace

Typeface::Typeface() : face_(ChooseFace()), measuring_(CreateCompatibleDC(nullptr)) {
  if (!measuring_) {
    throw std::runtime_error("cannot make a DC to measure texts on");
  }
}

HFONT Typeface::Font(int pixels) {
  UniqueFont& font = fonts_[pixels];
  if (!font) {
    LOGFONTW description{};
    // A negative height asks for the character height rather than the cell height.
    description.lfHeight = -pixels;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = SHIFTJIS_CHARSET;
    description.lfQuality = CLEARTYPE_QUALITY;
    wcsncpy(description.lfFaceName, face_.c_str(), LF_FACESIZE - 1);
    font.reset(CreateFontIndirectW(&description));
    if (!font) {
      // Drops the empty entry operator[] made, so the map holds only fonts that exist.
      fonts_.erase(pixels);
      throw std::runtime_error("cannot make the window's font");
    }
  }
  return font.get();
}

TextSize Typeface::Measure(std::wstring_view text, int pixels) {
  const Selection selected(measuring_.get(), Font(pixels));
  SIZE size{};
  GetTextExtentPoint32W(measuring_.get(), text.data(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

MeasureText Typeface::Measurer() {
  // The lambda captures this, so it must not outlive the Typeface.
  return [this](std::string_view text, int pixels) { return Measure(Utf8ToWide(text), pixels); };
}

}  // namespace pelorin::win32
