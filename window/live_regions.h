#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "window/form_description.h"

namespace pelorin {

// The window's announcement rule: which labels a screen reader hears
// wherever the focus is, how soon, and which of them tell how a calculation
// ended. A toolkit only carries it out.

// How soon a screen reader tells a change of a live region: once it is free
// of what it is saying, or at once, cutting in.
enum class Urgency { kPolite, kAssertive };

// A label whose changes a screen reader tells wherever the focus is.
struct LiveRegion {
  ControlIndex label;
  Urgency urgency;

  friend bool operator==(const LiveRegion&, const LiveRegion&) = default;
};

// The window's live regions, from the roles the description gives: the
// status line at once, as its message means the calculation could not give
// its results; every result and every note once the reader is free.
std::vector<LiveRegion> LiveRegions();

// How soon a label's changes are told; none for a label that is no live
// region.
std::optional<Urgency> UrgencyOf(ControlIndex label);

// A label a calculation wrote, with the text it now shows (UTF-8).
struct ShownLabel {
  ControlIndex label;
  std::string text;
};

// A label a calculation wrote, and whether it is a live region that tells
// how the calculation ended.
struct WrittenLabel {
  ControlIndex label;
  bool tellsOutcome;

  friend bool operator==(const WrittenLabel&, const WrittenLabel&) = default;
};

// What a calculation tells a screen-reader user when it ends: the words
// (OutcomeAnnouncement) and every label it wrote, in the order written.
struct Announcement {
  std::string text;
  std::vector<WrittenLabel> written;

  friend bool operator==(const Announcement&, const Announcement&) = default;
};

// How a calculation that wrote these labels ends: an urgent live region
// that shows a text (the status line with its message) tells it alone;
// otherwise every polite one it wrote (its results and notes) tells, a
// result by caption, number and unit, a note by its caption, if it has one,
// and its words.
Announcement AnnounceOutcome(std::span<const ShownLabel> shown);

}  // namespace pelorin
