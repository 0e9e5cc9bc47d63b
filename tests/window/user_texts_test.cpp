// The texts of the generated window table against the texts written out in
// tests/user_texts.h: a caption, a title or an accessible text changed in
// resources/form1.ui alone fails here, at once, before any window is built.
#include "tests/user_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "pages/trading_unit.h"
#include "window/form_lookup.h"
#include "window/form_roles.h"

namespace pelorin {
namespace {

using user_texts::ControlText;
using user_texts::Facet;

const char* FacetName(Facet facet) {
  switch (facet) {
    case Facet::kText:
      return "text";
    case Facet::kAccessibleName:
      return "accessible name";
    case Facet::kAccessibleDescription:
      return "accessible description";
  }
  return "?";
}

// A control's text of one facet, by the control's name.
using TextKey = std::pair<std::string, Facet>;
using Texts = std::map<TextKey, std::string>;

// Every text the window description gives, empty ones left out.
Texts DescribedTexts() {
  Texts texts;
  const auto add = [&texts](std::string_view control, Facet facet, std::string_view text) {
    if (!text.empty()) {
      texts.emplace(TextKey{control, facet}, text);
    }
  };
  add(kForm1.name, Facet::kText, kForm1.caption);
  for (const ControlDescription& d : kForm1.controls) {
    add(d.name, Facet::kText, d.text);
    add(d.name, Facet::kAccessibleName, d.accessibleName);
    add(d.name, Facet::kAccessibleDescription, d.accessibleDescription);
  }
  return texts;
}

Texts PinnedTexts() {
  Texts texts;
  for (const std::span<const ControlText> page : user_texts::kControlsByPage) {
    for (const ControlText& row : page) {
      EXPECT_TRUE(texts.emplace(TextKey{row.control, row.facet}, row.text).second)
          << row.control << "'s " << FacetName(row.facet) << " has two rows";
    }
  }
  return texts;
}

// State: the generated table. Expected: each control shows and is heard by
// exactly the texts pinned for it, and nothing unpinned.
TEST(UserTextsTest, EveryTextOfTheWindowIsTheOnePinned) {
  const Texts described = DescribedTexts();
  const Texts pinned = PinnedTexts();
  for (const auto& [key, text] : described) {
    SCOPED_TRACE(key.first + "'s " + FacetName(key.second));
    const auto found = pinned.find(key);
    if (found == pinned.end()) {
      ADD_FAILURE() << "\"" << text << "\" is pinned by no row of tests/user_texts.h";
    } else {
      EXPECT_EQ(text, found->second);
    }
  }
  for (const auto& [key, text] : pinned) {
    EXPECT_TRUE(described.contains(key))
        << key.first << " has no " << FacetName(key.second) << " \"" << text << "\"";
  }
}

// State: the unit group's items. Expected: each item says the shares per lot
// that the calculations use when it is chosen.
TEST(UserTextsTest, EachUnitItemMeansTheSharesItSays) {
  const std::span<const std::string_view> items = Describe(form::kUnitGroup).items;
  const std::span<const user_texts::quantity_page::UnitItem> pinned =
      user_texts::quantity_page::kUnitItems;
  ASSERT_EQ(items.size(), pinned.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(pinned[i].text);
    EXPECT_EQ(items[i], pinned[i].text);
    EXPECT_EQ(TradingUnit(static_cast<int>(i)), pinned[i].sharesPerLot);
  }
}

}  // namespace
}  // namespace pelorin
