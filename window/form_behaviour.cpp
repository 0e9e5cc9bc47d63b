/*
 * FormBehaviour takes the toolkit's events and turns them into calls on ToolkitWindow. Its event
 * handlers run their work inside errors_.Guard, so an exception is kept for a later box instead of
 * leaving the handler. A calculate button hands *this, as PageControls, to its page function. That
 * function reads the entries back through the private overrides and writes through ShowStatus,
 * ShowResult and ShowNote, which record into shown_ for the announcement and into shownNumbers_
 * for copying. Keys become a KeyAction through ActionFor and are carried out by Perform.
 * Translucency returns the opacity states to apply, and they are applied in that order.
 */
#include "window/form_behaviour.h"

#include "pages/page_wiring.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"
#include "window/result_copy.h"

namespace pelorin {

// checkedUnit_ starts at the group's itemIndex from the description, so a report of the item
// already chosen at start runs no handler.
FormBehaviour::FormBehaviour(ToolkitWindow& window, EscapedErrors& errors)
    : window_(window), errors_(errors), checkedUnit_(Describe(form::kUnitGroup).itemIndex) {}

void FormBehaviour::Button1Click() {
  Calculate(RunQuantityPage);
}

void FormBehaviour::Button2Click() {
  Calculate(RunProfitLossPage);
}

void FormBehaviour::Button3Click() {
  Calculate(RunRiskPage);
}

// Each calculation ends by telling what it showed: its message, or else
// every result it wrote, by the caption and unit the window gives it. One
// that fails tells nothing, and what it wrote goes no further than itself:
// every calculation starts with nothing shown.
template <typename Run>
void FormBehaviour::Calculate(Run run) {
  errors_.Guard([&] {
    shown_.clear();
    // The page function calls back into the overrides below, which fill shown_ for the
    // announcement that follows.
    run(*this);
    const Announcement announcement = AnnounceOutcome(shown_);
    if (!announcement.text.empty()) {
      window_.Announce(announcement);
    }
  });
}

void FormBehaviour::FormActivate() {
  // Translucency answers with the states to apply, possibly none: per its tests, the first
  // deactivation gives two and a repeated activation gives none.
  errors_.Guard([&] { ShowOpacities(translucency_.Activate()); });
}

void FormBehaviour::FormDeactivate() {
  errors_.Guard([&] { ShowOpacities(translucency_.Deactivate()); });
}

void FormBehaviour::WindowMinimised() {
  errors_.Guard([&] { ShowOpacities(translucency_.Minimise()); });
}

void FormBehaviour::WindowRestored() {
  errors_.Guard([&] { ShowOpacities(translucency_.Restore()); });
}

void FormBehaviour::SetAlphaBlend(bool on) {
  ShowOpacities(translucency_.SetAlphaBlend(on));
}

void FormBehaviour::SetAlphaBlendValue(int alpha) {
  ShowOpacities(translucency_.SetAlphaBlendValue(alpha));
}

// Each state is applied in the order given, so two states from one call reach the window one after
// the other.
void FormBehaviour::ShowOpacities(const std::vector<Opacity>& states) {
  for (const Opacity& state : states) {
    window_.ShowOpacity(state);
  }
}

// `taken` is set before Perform runs, so a key whose action throws still counts as taken; if
// ActionFor throws, it stays false.
bool FormBehaviour::KeyPressed(Key key, Modifiers modifiers) {
  bool taken = false;
  errors_.Guard([&] {
    const KeyAction action =
        ActionFor(key, modifiers, window_.FocusedControl() == form::kUnitGroup);
    taken = action != KeyAction::kPassOn;
    Perform(action);
  });
  return taken;
}

void FormBehaviour::Perform(KeyAction action) {
  switch (action) {
    case KeyAction::kPassOn:
    case KeyAction::kNothing:
      return;
    // Enter clicks the showing page's default button through the window; it does nothing on a page
    // that has none.
    case KeyAction::kCalculate:
      if (const ControlIndex button = DefaultButtonOf(window_.ShowingPage());
          button != kNoControl) {
        window_.Click(button);
      }
      return;
    case KeyAction::kNextPage:
      return ShowAdjacentPage(1);
    case KeyAction::kPreviousPage:
      return ShowAdjacentPage(-1);
    case KeyAction::kNextTabStop:
      return MoveFocus(1);
    case KeyAction::kPreviousTabStop:
      return MoveFocus(-1);
    case KeyAction::kNextUnit:
      return ChooseAdjacentUnit(1);
    case KeyAction::kPreviousUnit:
      return ChooseAdjacentUnit(-1);
    case KeyAction::kCopyPage:
      return CopyPage();
  }
}

void FormBehaviour::MoveFocus(int step) {
  // NextTabStop gives kNoControl only when the page has no tab stops, and then the focus stays
  // where it is.
  const ControlIndex next = NextTabStop(window_.FocusedControl(), step, window_.ShowingPage());
  if (next != kNoControl) {
    window_.FocusFromKeyboard(next);
  }
}

// When the focus was inside the page left, it moves to the first control of
// the page shown; on the page tabs, it stays there.
void FormBehaviour::ShowAdjacentPage(int step) {
  // Both the page being left and whether the focus is inside it are read before ShowPage changes
  // the showing page.
  const int leaving = window_.ShowingPage();
  const bool focusInside = PageOf(window_.FocusedControl()) == leaving;
  // This wraps round the ends: with three pages, step 1 from page 2 gives 0 and step -1 from page
  // 0 gives 2. It gives none only when there are no pages.
  const std::optional<int> showing = StepAround(leaving, step, static_cast<int>(Pages().size()));
  if (!showing) {
    return;
  }
  window_.ShowPage(*showing);
  if (focusInside) {
    if (const ControlIndex first = FirstTabStopOf(*showing); first != kNoControl) {
      window_.FocusFromKeyboard(first);
    }
  }
}

void FormBehaviour::ChooseAdjacentUnit(int step) {
  const auto count = static_cast<int>(Describe(form::kUnitGroup).items.size());
  const int checked = window_.CheckedItem(form::kUnitGroup);
  // With none checked, the first step lands on the first or the last item.
  const int from = checked >= 0 ? checked : (step > 0 ? -1 : 0);
  if (const std::optional<int> next = StepAround(from, step, count)) {
    window_.ChooseItem(form::kUnitGroup, *next);
  }
}

std::optional<Result> FormBehaviour::ResultAt(int x, int y, int dpi) const {
  // The qualification is needed because the member ResultAt hides the free function of the same
  // name.
  return pelorin::ResultAt(window_.ShowingPage(), x, y, dpi);
}

void FormBehaviour::CopyResult(Result result) {
  errors_.Guard([&] {
    // The number copied is the one last written for the result, blank if none; the words come from
    // the result's caption text.
    Copy(CopiedNumber(NumberShownBy(result)),
         CopiedResultWords(Describe(form::ControlsOf(result).caption).text));
  });
}

// This has no guard of its own; it runs from Perform under KeyPressed's guard, which also catches
// the out_of_range from Pages().at.
void FormBehaviour::CopyPage() {
  const int page = window_.ShowingPage();
  std::vector<CopiedResult> copied;
  for (const Result result : ResultsOf(page)) {
    copied.push_back({Describe(form::ControlsOf(result).caption).text, NumberShownBy(result)});
  }
  const ControlIndex pageControl = Pages().at(static_cast<std::size_t>(page));
  Copy(CopiedLines(copied, window_.LineEnd()), CopiedPageWords(Describe(pageControl).text));
}

// A result no calculation has written yet is blank.
std::optional<std::int64_t> FormBehaviour::NumberShownBy(Result result) const {
  // A result that is absent and one written blank both give nullopt, so both copy the same way.
  const auto shown = shownNumbers_.find(result);
  return shown == shownNumbers_.end() ? std::nullopt : shown->second;
}

void FormBehaviour::Copy(const std::string& text, const std::string& words) {
  // The success words are announced only when the clipboard takes the text; otherwise
  // kCopyFailedWords is announced.
  window_.AnnounceDone(window_.PutOnClipboard(text) ? words : std::string(kCopyFailedWords));
}

// A number that is no item of the group chooses nothing.
void FormBehaviour::UnitChecked(int item) {
  const auto count = static_cast<int>(Describe(form::kUnitGroup).items.size());
  // The same item reported again returns here, so repeated notifications run the handler once.
  if (item < 0 || item >= count || item == checkedUnit_) {
    return;
  }
  // checkedUnit_ is updated before the handler runs, so a nested report of this item from inside
  // the handler returns at once.
  checkedUnit_ = item;
  RunHandler(Describe(form::kUnitGroup).onClick, *this);
}

std::string FormBehaviour::EntryText(Entry entry) const {
  return window_.EntryText(form::ControlOf(entry));
}

bool FormBehaviour::OptionChecked(Option option) const {
  return window_.IsChecked(form::ControlOf(option));
}

int FormBehaviour::UnitIndex() const {
  // This reads the window's checked item, not checkedUnit_, so a calculation uses what the window
  // shows.
  return window_.CheckedItem(form::kUnitGroup);
}

void FormBehaviour::ShowStatus(std::string_view message) {
  window_.ShowLabel(form::kStatusLine, message, std::nullopt);
  shown_.push_back({form::kStatusLine, std::string(message)});
}

void FormBehaviour::ShowResult(Result result, const ShownResult& shown) {
  const ControlIndex label = form::ControlsOf(result).label;
  window_.ShowLabel(label, shown.text, shown.number);
  shown_.push_back({label, shown.text});
  // shownNumbers_ is only written here and is never cleared in this class, so results from earlier
  // calculations stay copyable.
  shownNumbers_[result] = shown.number;
}

void FormBehaviour::ShowNote(Note note, std::string_view text) {
  const ControlIndex label = form::ControlsOf(note).label;
  // A note stores no number, and shownNumbers_ is left as it was, so notes never reach the copied
  // results.
  window_.ShowLabel(label, text, std::nullopt);
  shown_.push_back({label, std::string(text)});
}

DisplayCharacters FormBehaviour::CurrentDisplayCharacters() const {
  return window_.CurrentDisplayCharacters();
}

}  // namespace pelorin
