/*
 * Derives what a screen reader is told of each part from the window description and the part's own
 * window: its name, role, description and extra states. Each function reads the control's entry
 * through Describe. An item index of zero or more marks one radio item, which takes no accessible
 * name or description from the description.
 */
#include "shell/win32/accessible_facts.h"

#include <windowsx.h>

#include <oleacc.h>

#include <optional>

#include "shell/win32/text_encoding.h"
#include "window/form_lookup.h"
#include "window/live_regions.h"
#include "window/outcome_announcement.h"

namespace pelorin::win32 {

std::wstring AccessibleName(const AccessiblePart& part, HWND hwnd) {
  const ControlDescription& d = Describe(part.control);
  if (part.item < 0 && !d.accessibleName.empty()) {
    return Utf8ToWide(d.accessibleName);
  }
  // Results and captioned notes go through SpokenResult, so a reader hears them as the window
  // announces them; any other part is read as its window text, which may be empty.
  const std::wstring shown = WindowText(hwnd);
  if (const std::optional<ResultControls> result = ResultControlsOf(part.control)) {
    return Utf8ToWide(SpokenResult(
        {Describe(result->caption).text, WideToUtf8(shown), Describe(result->unit).text}));
  }
  // A note that its own words name ("呼値 5円") is heard as it shows.
  if (const std::optional<NoteControls> note = NoteControlsOf(part.control);
      note && note->caption != kNoControl) {
    return Utf8ToWide(SpokenResult({Describe(note->caption).text, WideToUtf8(shown), {}}));
  }
  return shown;
}

long AccessibleRole(const AccessiblePart& part) {
  switch (Describe(part.control).kind) {
    case WidgetKind::kPageControl:
      return ROLE_SYSTEM_PAGETABLIST;
    case WidgetKind::kPage:
      return ROLE_SYSTEM_PROPERTYPAGE;
    case WidgetKind::kEdit:
      return ROLE_SYSTEM_TEXT;
    case WidgetKind::kButton:
      return ROLE_SYSTEM_PUSHBUTTON;
    case WidgetKind::kRadioGroup:
      return part.item < 0 ? ROLE_SYSTEM_GROUPING : ROLE_SYSTEM_RADIOBUTTON;
    case WidgetKind::kCheckBox:
      return ROLE_SYSTEM_CHECKBUTTON;
    case WidgetKind::kLabel:
    case WidgetKind::kBevel:
      break;
  }
  // Labels and bevels read as static text.
  return ROLE_SYSTEM_STATICTEXT;
}

std::wstring AccessibleDescription(const AccessiblePart& part) {
  return part.item < 0 ? Utf8ToWide(Describe(part.control).accessibleDescription) : L"";
}

long AddedStates(const AccessiblePart& part, HWND hwnd) {
  // Radio items and check boxes report only their check. Other parts can add only the alert, and
  // only while an assertive region shows text, so an emptied status line stops alerting.
  if (part.item >= 0 || Describe(part.control).kind == WidgetKind::kCheckBox) {
    return Button_GetCheck(hwnd) == BST_CHECKED ? STATE_SYSTEM_CHECKED : 0;
  }
  const bool alert =
      UrgencyOf(part.control) == Urgency::kAssertive && GetWindowTextLengthW(hwnd) > 0;
  return alert ? STATE_SYSTEM_ALERT_HIGH : 0;
}

}  // namespace pelorin::win32
