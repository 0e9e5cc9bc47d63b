/*
 * Serves the pages' requests by control name through WindowControls: an entry's text as UTF-8, the
 * trading unit as the checked item of RadioGroup1, and label texts, which are set and refitted.
 * The thousands and decimal separators come from the user's locale, read once at construction and
 * again on each refresh.
 */
#include "shell/win32/win32_page_controls.h"

#include <windows.h>

#include <stdexcept>

#include "shell/win32/text_encoding.h"

namespace pelorin::win32 {
namespace {

// GetLocaleInfoEx counts the terminating null in its result, so length - 1 characters are
// converted; it returns 0 on failure, and a value longer than 16 units fails too, both giving an
// empty text.
std::string LocaleText(LCTYPE item) {
  wchar_t text[16] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, item, text, 16);
  return length > 0 ? WideToUtf8(std::wstring_view(text, static_cast<std::size_t>(length - 1)))
                    : std::string();
}

}  // namespace

Win32PageControls::Win32PageControls(WindowControls& controls) : controls_(controls) {
  RefreshDisplayCharacters();
}

std::string Win32PageControls::EntryText(std::string_view entryName) const {
  const Control& entry = controls_.Find(entryName);
  // Find has already thrown for an unknown name; here any control that is not an edit throws
  // logic_error.
  if (entry.description->kind != WidgetKind::kEdit) {
    throw std::logic_error("the control " + std::string(entryName) + " is not an entry");
  }
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(entry.hwnd)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      GetWindowTextW(entry.hwnd, text.data(), static_cast<int>(text.size()))));
  return WideToUtf8(text);
}

int Win32PageControls::UnitIndex() const {
  // The index counts from 0 in the group's item order; -1 means no item is checked.
  return controls_.CheckedItem(controls_.Find("RadioGroup1"));
}

void Win32PageControls::SetLabelText(std::string_view labelName, std::string_view text) {
  controls_.SetLabelText(labelName, Utf8ToWide(text));
}

void Win32PageControls::RefreshDisplayCharacters() {
  characters_ =
      DisplayCharactersFromLocale(LocaleText(LOCALE_STHOUSAND), LocaleText(LOCALE_SDECIMAL));
}

}  // namespace pelorin::win32
