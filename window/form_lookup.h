#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pages/page_controls.h"
#include "window/form_description.h"

namespace pelorin {

// Questions about the window's controls that the description answers, the
// same for every toolkit. Pages are numbered 0, 1, ... in the order of the
// description.

const ControlDescription& Describe(ControlIndex control);

// The control of that name, kNoControl when there is none. For a toolkit that
// finds its native controls by the names the description gives them.
ControlIndex FindControl(std::string_view name);

// The page controls, in page order.
std::vector<ControlIndex> Pages();

// The page that holds `control`, -1 for one outside every page.
int PageOf(ControlIndex control);

// The button that Enter clicks while `page` is showing, kNoControl for none.
ControlIndex DefaultButtonOf(int page);

// The controls that take the focus from the keyboard while `page` is
// showing, in tab order: those outside the pages and those of that page.
std::vector<ControlIndex> TabStops(int page);

// The tab stop `step` stops on from `current`, round the ends; from a control
// that is no tab stop, the first (or, going back, the last).
ControlIndex NextTabStop(ControlIndex current, int step, int page);

// The first tab stop inside `page`, kNoControl for none.
ControlIndex FirstTabStopOf(int page);

// The results shown on `page`, in the order its calculation writes them.
std::vector<Result> ResultsOf(int page);

// The caption, unit and box of a result label, if it is one.
std::optional<ResultControls> ResultControlsOf(ControlIndex label);

// The label and caption of a note label, if it is one.
std::optional<NoteControls> NoteControlsOf(ControlIndex label);

// The label that names an entry: the one in the same parent whose text is
// the entry's accessible name; kNoControl for none.
ControlIndex CaptionOf(ControlIndex entry);

// The index `step` places on from `index` among `count`, round the ends;
// none when there is nothing to step round. Summed in 64 bits, where two
// ints cannot overflow.
constexpr std::optional<int> StepAround(int index, int step, int count) {
  if (count <= 0) {
    return std::nullopt;
  }
  const std::int64_t ring = count;
  return static_cast<int>(((std::int64_t{index} + step) % ring + ring) % ring);
}

}  // namespace pelorin
