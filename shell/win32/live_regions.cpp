#include "shell/win32/live_regions.h"

#include <windowsx.h>

#include <stdexcept>

#include "shell/win32/control_ids.h"
#include "shell/win32/text_encoding.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin::win32 {
namespace {

// UI Automation's LiveSetting property and its values, which MinGW-w64's
// headers lack.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
enum LiveSetting : LONG { kPolite = 1, kAssertive = 2 };

// The annotation service's IDs, here rather than from MinGW-w64's libuuid,
// which keeps the class ID in one object with some two thousand others
// (34 KB).
constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};

UniqueCom<IAccPropServices> CreateAnnotations() {
  IAccPropServices* annotations = nullptr;
  if (FAILED(CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                              kAccPropServicesInterface, reinterpret_cast<void**>(&annotations)))) {
    return nullptr;
  }
  return UniqueCom<IAccPropServices>(annotations);
}

void Notify(DWORD event, HWND label) {
  NotifyWinEvent(event, label, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace

// A program whose system cannot take the marks works the same: only a screen
// reader misses them.
LiveRegions::LiveRegions(NativeControls& controls)
    : controls_(controls), annotations_(CreateAnnotations()) {
  MarkLabelsOf(-1);
}

void LiveRegions::MarkLabelsOf(int page) {
  if (!annotations_) {
    return;
  }
  for (const LiveRegion& region : pelorin::LiveRegions()) {
    if (PageOf(region.label) == page) {
      Mark(controls_.Handle(region.label),
           region.urgency == Urgency::kAssertive ? kAssertive : kPolite);
    }
  }
}

void LiveRegions::Mark(HWND label, LONG setting) {
  if (!annotations_) {
    return;
  }
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_I4;
  value.lVal = setting;
  annotations_->SetHwndProp(label, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                            kLiveSettingProperty, value);
}

// The same outcome as the last is said again; a label's text is in place
// before the reader hears of it.
void LiveRegions::Announce(const Announcement& announcement) {
  for (const WrittenLabel& written : announcement.written) {
    HWND hwnd = controls_.Handle(written.label);
    Notify(EVENT_OBJECT_NAMECHANGE, hwnd);
    if (written.tellsOutcome) {
      Notify(EVENT_OBJECT_LIVEREGIONCHANGED, hwnd);
    }
    if (UrgencyOf(written.label) == Urgency::kAssertive) {
      Alert(written);
    }
  }
}

// Microsoft's order for an alert: the change shown, the state set, the
// events of the change, then the alert; and the same again as the alert
// ends, when the reader finds its state gone.
void LiveRegions::Alert(const WrittenLabel& written) {
  const bool wasAlerting = std::erase(alerting_, written.label) > 0;
  if (written.tellsOutcome) {
    alerting_.push_back(written.label);
  }
  if (wasAlerting || written.tellsOutcome) {
    Notify(EVENT_SYSTEM_ALERT, controls_.Handle(written.label));
  }
}

// The notice's text is in place before the reader hears of it.
void LiveRegions::Tell(std::string_view words) {
  HWND notice = Notice();
  SetWindowTextW(notice, Utf8ToWide(words).c_str());
  Notify(EVENT_OBJECT_NAMECHANGE, notice);
  Notify(EVENT_OBJECT_LIVEREGIONCHANGED, notice);
}

// A label of the window beside the status line, with no size, so that it
// shows nothing; not a tab stop.
HWND LiveRegions::Notice() {
  if (notice_ == nullptr) {
    HWND window = GetAncestor(controls_.Handle(form::kStatusLine), GA_ROOT);
    notice_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                              0, 0, 0, window, reinterpret_cast<HMENU>(INT_PTR{kNoticeId}),
                              GetWindowInstance(window), nullptr);
    if (notice_ == nullptr) {
      throw std::runtime_error("cannot create the window's notice");
    }
    Mark(notice_, kPolite);
  }
  return notice_;
}

void LiveRegions::Unmark() {
  if (!annotations_) {
    return;
  }
  std::vector<HWND> marked;
  for (const LiveRegion& region : pelorin::LiveRegions()) {
    if (controls_.IsBuilt(region.label)) {
      marked.push_back(controls_.Handle(region.label));
    }
  }
  if (notice_ != nullptr) {
    marked.push_back(notice_);
  }
  for (HWND label : marked) {
    annotations_->ClearHwndProps(label, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 &kLiveSettingProperty, 1);
  }
}

}  // namespace pelorin::win32
