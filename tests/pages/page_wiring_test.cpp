#include "pages/page_wiring.h"

#include <gtest/gtest.h>

#include <map>

#include "pages/status_messages.h"

namespace pelorin {
namespace {

// A window reduced to named texts: what the wiring reads and what it writes.
class FakeControls : public PageControls {
 public:
  std::map<std::string, std::string, std::less<>> texts;
  int unitIndex = 0;
  DisplayCharacters characters;

  std::string EntryText(std::string_view entryName) const override {
    const auto found = texts.find(entryName);
    return found == texts.end() ? std::string() : found->second;
  }
  int UnitIndex() const override { return unitIndex; }
  void SetLabelText(std::string_view labelName, std::string_view text) override {
    texts.insert_or_assign(std::string(labelName), std::string(text));
  }
  DisplayCharacters CurrentDisplayCharacters() const override { return characters; }
};

using Texts = std::map<std::string, std::string, std::less<>>;

TEST(PageWiringTest, QuantityPageReadsItsEntriesAndWritesItsResults) {
  FakeControls controls;
  controls.texts = {{"Edit1", "1000000"}, {"Edit2", "1234"}, {"Edit3", "10"}, {"Label20", "old"}};
  controls.unitIndex = 4;
  controls.characters = {".", ','};
  RunQuantityPage(controls);
  EXPECT_EQ(controls.texts, (Texts{{"Edit1", "1000000"},
                                   {"Edit2", "1234"},
                                   {"Edit3", "10"},
                                   {"Label20", ""},
                                   {"Label4", "800"},
                                   {"Label22", "12.800"}}));
}

TEST(PageWiringTest, ProfitLossPageReadsBothPagesAndWritesItsResults) {
  FakeControls controls;
  controls.texts = {
      {"Edit1", "1000000"}, {"Edit2", "1234"}, {"Edit3", "10"}, {"Edit4", "5"}, {"Label4", "800"}};
  controls.unitIndex = 4;
  RunProfitLossPage(controls);
  EXPECT_EQ(controls.texts, (Texts{{"Edit1", "1000000"},
                                   {"Edit2", "1234"},
                                   {"Edit3", "10"},
                                   {"Edit4", "5"},
                                   {"Label4", "800"},
                                   {"Label20", ""},
                                   {"Label10", "1,357"},
                                   {"Label12", "1,172"},
                                   {"Label16", "98,400"},
                                   {"Label18", "-49,600"}}));
}

TEST(PageWiringTest, AMessageReachesTheStatusLine) {
  FakeControls controls;
  controls.texts = {{"Edit1", "-1050"}, {"Edit2", "100"}};
  RunQuantityPage(controls);
  EXPECT_EQ(controls.texts["Label20"], messages::kBuyingPowerNegative);
  controls.texts["Edit3"] = "abc";
  RunProfitLossPage(controls);
  EXPECT_EQ(controls.texts["Label20"], messages::kEnterPercents);
}

}  // namespace
}  // namespace pelorin
