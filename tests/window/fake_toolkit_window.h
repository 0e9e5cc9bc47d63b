#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "window/form_behaviour.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin {

// A window reduced to what the rules see of it. Clicks and choices come back
// to the behaviour the way a toolkit reports them.
class FakeToolkitWindow : public ToolkitWindow {
 public:
  struct Label {
    std::string text;
    std::optional<std::int64_t> number;
  };

  FormBehaviour* behaviour = nullptr;
  std::map<ControlIndex, std::string> entries;
  std::map<ControlIndex, Label> labels;
  std::map<ControlIndex, bool> checkBoxes;
  // Starts on the unit group's declared item, as the window does before any choice.
  int checkedItem = Describe(form::kUnitGroup).itemIndex;
  int showingPage = 0;
  ControlIndex focused = form::kPages;
  std::vector<Opacity> opacities;
  std::vector<Announcement> announcements;
  std::vector<std::string> clicks;
  bool entriesFail = false;
  // A label that cannot be written, kNoControl for none.
  ControlIndex failingLabel = kNoControl;
  std::vector<std::string> said;  // what AnnounceDone told, in order
  std::string clipboard;
  std::string lineEnd = "\n";
  bool clipboardHeldElsewhere = false;

  // Throws for every entry while entriesFail is set; an entry never set reads as empty text.
  std::string EntryText(ControlIndex entry) const override {
    if (entriesFail) {
      throw std::runtime_error("Entry unreadable");
    }
    const auto found = entries.find(entry);
    return found == entries.end() ? std::string() : found->second;
  }
  void ShowLabel(ControlIndex label, std::string_view text,
                 std::optional<std::int64_t> number) override {
    // Throws before storing, so the failing label keeps whatever it showed before.
    if (label == failingLabel) {
      throw std::runtime_error("Label unwritable");
    }
    labels[label] = {std::string(text), number};
  }
  bool IsChecked(ControlIndex checkBox) const override {
    const auto found = checkBoxes.find(checkBox);
    return found != checkBoxes.end() && found->second;
  }
  // Answers checkedItem whichever group is asked.
  int CheckedItem(ControlIndex) const override { return checkedItem; }
  // Choice and focus change first, so UnitChecked already reads the new item through CheckedItem.
  void ChooseItem(ControlIndex group, int item) override {
    checkedItem = item;
    focused = group;
    behaviour->UnitChecked(item);
  }
  void Click(ControlIndex button) override {
    // Logged before the handler runs, so a click is recorded even when its handler throws.
    clicks.emplace_back(Describe(button).name);
    RunHandler(Describe(button).onClick, *behaviour);
  }
  int ShowingPage() const override { return showingPage; }
  void ShowPage(int page) override { showingPage = page; }
  ControlIndex FocusedControl() const override { return focused; }
  void FocusFromKeyboard(ControlIndex control) override { focused = control; }
  void Announce(const Announcement& announcement) override {
    announcements.push_back(announcement);
  }
  void AnnounceDone(std::string_view words) override { said.emplace_back(words); }
  bool PutOnClipboard(std::string_view text) override {
    // A refused put leaves the earlier clipboard text in place.
    if (clipboardHeldElsewhere) {
      return false;
    }
    clipboard = text;
    return true;
  }
  std::string_view LineEnd() const override { return lineEnd; }
  void ShowOpacity(const Opacity& opacity) override { opacities.push_back(opacity); }
  DisplayCharacters CurrentDisplayCharacters() const override { return {}; }

  // Not part of ToolkitWindow; a label never written reads as empty text.
  std::string Text(ControlIndex label) const {
    const auto found = labels.find(label);
    return found == labels.end() ? std::string() : found->second.text;
  }
};

}  // namespace pelorin
