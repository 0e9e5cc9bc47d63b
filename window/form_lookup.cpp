/*
 * These functions answer questions about the window by scanning kForm1.controls on every call and
 * keep no state between calls. Page numbers are positions in Pages(), and PageOf finds a control's
 * page by walking up its parents. The tab-stop functions build a page's stops sorted by tabOrder
 * and step round them with StepAround. The result and note lookups follow the order of
 * form::kResults and form::kNotes.
 */
#include "window/form_lookup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "window/form_roles.h"

namespace pelorin {

const ControlDescription& Describe(ControlIndex control) {
  // A negative index, kNoControl included, or one past the end throws out_of_range with the index
  // in its message.
  if (control < 0 || static_cast<std::size_t>(control) >= kForm1.controls.size()) {
    throw std::out_of_range("the window has no control " + std::to_string(control));
  }
  return kForm1.controls[static_cast<std::size_t>(control)];
}

ControlIndex FindControl(std::string_view name) {
  // When two controls share a name, the first one in the description wins.
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    if (kForm1.controls[i].name == name) {
      return static_cast<ControlIndex>(i);
    }
  }
  return kNoControl;
}

std::vector<ControlIndex> Pages() {
  std::vector<ControlIndex> pages;
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    if (kForm1.controls[i].kind == WidgetKind::kPage) {
      pages.push_back(static_cast<ControlIndex>(i));
    }
  }
  return pages;
}

int PageOf(ControlIndex control) {
  const std::vector<ControlIndex> pages = Pages();
  // The first page met on the way up numbers the control, and a page gives its own number.
  // PageOf(kNoControl) returns -1 without calling Describe, which would throw.
  for (ControlIndex c = control; c != kNoControl; c = Describe(c).parent) {
    const auto at = std::find(pages.begin(), pages.end(), c);
    if (at != pages.end()) {
      return static_cast<int>(at - pages.begin());
    }
  }
  return -1;
}

ControlIndex DefaultButtonOf(int page) {
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    // When a page holds several default buttons, the first in the description's order is returned.
    if (kForm1.controls[i].isDefault && PageOf(control) == page) {
      return control;
    }
  }
  return kNoControl;
}

std::vector<ControlIndex> TabStops(int page) {
  std::vector<ControlIndex> stops;
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const auto control = static_cast<ControlIndex>(i);
    const int controlPage = PageOf(control);
    // Controls outside every page (-1) are stops on every page.
    if (kForm1.controls[i].tabOrder >= 0 && (controlPage == -1 || controlPage == page)) {
      stops.push_back(control);
    }
  }
  // The stops are ordered by tabOrder, not by their index in the description.
  std::sort(stops.begin(), stops.end(), [](ControlIndex a, ControlIndex b) {
    return Describe(a).tabOrder < Describe(b).tabOrder;
  });
  return stops;
}

ControlIndex NextTabStop(ControlIndex current, int step, int page) {
  const std::vector<ControlIndex> stops = TabStops(page);
  const auto at = std::find(stops.begin(), stops.end(), current);
  if (at == stops.end()) {
    // A current control that is no stop, kNoControl included, lands on the first stop going
    // forward and the last going back.
    return stops.empty() ? kNoControl : step > 0 ? stops.front() : stops.back();
  }
  const std::optional<int> next =
      StepAround(static_cast<int>(at - stops.begin()), step, static_cast<int>(stops.size()));
  return next ? stops[static_cast<std::size_t>(*next)] : kNoControl;
}

ControlIndex FirstTabStopOf(int page) {
  for (const ControlIndex control : TabStops(page)) {
    // TabStops also holds the window's own controls, so those outside `page` are skipped.
    if (PageOf(control) == page) {
      return control;
    }
  }
  return kNoControl;
}

std::vector<Result> ResultsOf(int page) {
  std::vector<Result> results;
  for (const Result result : form::kResults) {
    // The results keep the order of form::kResults; a result's page is its label's page.
    if (PageOf(form::ControlsOf(result).label) == page) {
      results.push_back(result);
    }
  }
  return results;
}

std::optional<ResultControls> ResultControlsOf(ControlIndex label) {
  for (const Result result : form::kResults) {
    if (form::ControlsOf(result).label == label) {
      return form::ControlsOf(result);
    }
  }
  return std::nullopt;
}

std::optional<NoteControls> NoteControlsOf(ControlIndex label) {
  for (const Note note : form::kNotes) {
    if (form::ControlsOf(note).label == label) {
      return form::ControlsOf(note);
    }
  }
  return std::nullopt;
}

ControlIndex CaptionOf(ControlIndex entry) {
  const ControlDescription& named = Describe(entry);
  // An empty accessible name means the entry names itself, so no caption is sought.
  if (named.accessibleName.empty()) {
    return kNoControl;
  }
  for (std::size_t i = 0; i < kForm1.controls.size(); ++i) {
    const ControlDescription& d = kForm1.controls[i];
    // The first label in the same parent whose text equals the accessible name is the one
    // returned.
    if (d.kind == WidgetKind::kLabel && d.parent == named.parent &&
        d.text == named.accessibleName) {
      return static_cast<ControlIndex>(i);
    }
  }
  return kNoControl;
}

}  // namespace pelorin
