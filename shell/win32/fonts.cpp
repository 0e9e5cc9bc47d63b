#include "shell/win32/fonts.h"

#include <array>

#include "shell/win32/dpi_scale.h"

namespace pelorin::win32 {
namespace {

constexpr std::array<const wchar_t*, 5> kFaces = {
    L"ＭＳ Ｐゴシック", L"Meiryo UI", L"Yu Gothic UI", L"MS UI Gothic", L"IPAPGothic",
};

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool IsInstalled(HDC dc, const wchar_t* face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(query.lfFaceName, face, LF_FACESIZE - 1);
  bool found = false;
  EnumFontFamiliesExW(dc, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

}  // namespace

std::wstring ChooseFontFace() {
  HDC dc = GetDC(nullptr);
  std::wstring chosen = kFaces.front();
  for (const wchar_t* face : kFaces) {
    if (IsInstalled(dc, face)) {
      chosen = face;
      break;
    }
  }
  ReleaseDC(nullptr, dc);
  // None installed: ask for the first by name and let the font mapper pick a
  // Japanese face for the character set.
  return chosen;
}

HFONT FontSet::Get(int designHeight) {
  auto& font = fonts_[designHeight];
  if (!font) {
    LOGFONTW description{};
    description.lfHeight = ScaleToDpi(designHeight, dpi_);
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = SHIFTJIS_CHARSET;
    description.lfQuality = CLEARTYPE_QUALITY;
    wcsncpy(description.lfFaceName, face_.c_str(), LF_FACESIZE - 1);
    font.reset(CreateFontIndirectW(&description));
  }
  return font.get();
}

}  // namespace pelorin::win32
