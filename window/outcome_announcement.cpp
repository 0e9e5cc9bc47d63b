/*
 * Builds the spoken words of a calculation's outcome: SpokenResult voices one result, and
 * OutcomeAnnouncement joins them unless a status message replaces them all.
 */
#include "window/outcome_announcement.h"

namespace pelorin {
namespace {

constexpr std::string_view kResultSeparator = "、";

}  // namespace

std::string SpokenResult(const AnnouncedResult& result) {
  std::string spoken(result.caption);
  // A caption-less note gets no leading space, so it is heard by its words alone.
  if (!spoken.empty()) {
    spoken += ' ';
  }
  if (result.shown.empty()) {
    // A blank result says kBlankResultWord and drops its unit.
    spoken += kBlankResultWord;
  } else {
    spoken += result.shown;
    spoken += result.unit;
  }
  return spoken;
}

std::string OutcomeAnnouncement(std::string_view message,
                                std::span<const AnnouncedResult> results) {
  if (!message.empty()) {
    return std::string(message);
  }
  std::string announcement;
  for (const AnnouncedResult& result : results) {
    if (!announcement.empty()) {
      announcement += kResultSeparator;
    }
    announcement += SpokenResult(result);
  }
  return announcement;
}

}  // namespace pelorin
