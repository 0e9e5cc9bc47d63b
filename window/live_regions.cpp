/*
 * Derives the live regions from the form's roles and turns a finished calculation's written labels
 * into one Announcement. UrgencyOf searches the list that LiveRegions rebuilds on each call.
 * AnnounceOutcome uses it to pick either the status message or the polite results, passes them to
 * OutcomeAnnouncement, and then marks which written labels tell the outcome.
 */
#include "window/live_regions.h"

#include <algorithm>

#include "window/form_lookup.h"
#include "window/form_roles.h"
#include "window/outcome_announcement.h"

namespace pelorin {

std::vector<LiveRegion> LiveRegions() {
  // The status line comes first and alone is assertive; results and then notes follow as polite.
  std::vector<LiveRegion> regions{{form::kStatusLine, Urgency::kAssertive}};
  for (const Result result : form::kResults) {
    regions.push_back({form::ControlsOf(result).label, Urgency::kPolite});
  }
  for (const Note note : form::kNotes) {
    regions.push_back({form::ControlsOf(note).label, Urgency::kPolite});
  }
  return regions;
}

std::optional<Urgency> UrgencyOf(ControlIndex label) {
  const std::vector<LiveRegion> regions = LiveRegions();
  const auto found = std::find_if(regions.begin(), regions.end(),
                                  [&](const LiveRegion& region) { return region.label == label; });
  return found == regions.end() ? std::nullopt : std::optional(found->urgency);
}

namespace {

// A written label as the announcement tells it, if it tells it at all.
std::optional<AnnouncedResult> Announced(const ShownLabel& label) {
  if (const std::optional<ResultControls> result = ResultControlsOf(label.label)) {
    return AnnouncedResult{Describe(result->caption).text, label.text, Describe(result->unit).text};
  }
  if (const std::optional<NoteControls> note = NoteControlsOf(label.label)) {
    const std::string_view caption =
        note->caption == kNoControl ? std::string_view() : Describe(note->caption).text;
    return AnnouncedResult{caption, label.text, {}};
  }
  return std::nullopt;
}

}  // namespace

Announcement AnnounceOutcome(std::span<const ShownLabel> shown) {
  std::string message;
  std::vector<AnnouncedResult> results;
  for (const ShownLabel& label : shown) {
    const std::optional<Urgency> urgency = UrgencyOf(label.label);
    // Each assertive label overwrites the message, so the last one in `shown` wins, an empty text
    // included.
    if (urgency == Urgency::kAssertive) {
      message = label.text;
    } else if (const std::optional<AnnouncedResult> result = Announced(label);
               result && urgency == Urgency::kPolite) {
      // Only labels that are polite and that Announced recognises as a result or note are
      // collected.
      results.push_back(*result);
    }
  }
  // An empty message hands the outcome to the polite labels: a status line written empty beside
  // two results marks the two results as telling, and the status line not.
  const Urgency telling = message.empty() ? Urgency::kPolite : Urgency::kAssertive;
  Announcement announcement{OutcomeAnnouncement(message, results), {}};
  for (const ShownLabel& label : shown) {
    // Labels that are no live region have no urgency, so they never tell the outcome.
    announcement.written.push_back({label.label, UrgencyOf(label.label) == telling});
  }
  return announcement;
}

}  // namespace pelorin
