#pragma once

#include <vector>

namespace pelorin {

// The opacity with which other applications' windows let this one show
// through while it is inactive, out of 255.
inline constexpr int kInactiveAlpha = 100;

// What the window shows: see-through at `alpha` of 255 while blending, fully
// opaque otherwise.
struct Opacity {
  bool blend = false;
  int alpha = 255;

  friend bool operator==(const Opacity&, const Opacity&) = default;
};

// The window's AlphaBlend and AlphaBlendValue, and when a change of them
// reaches the window. Writing the value a property already holds does
// nothing; any other write brings the window into line at once, except while
// it is minimised: some window systems move or shrink a minimised window whose
// translucency changes, so the change waits until the window is restored, and
// is then made only if the window does not show it already. Each call returns
// the states to bring the window to, in order; none when nothing changes.
class Translucency {
 public:
  std::vector<Opacity> SetAlphaBlend(bool on);
  std::vector<Opacity> SetAlphaBlendValue(int alpha);
  bool AlphaBlend() const { return wanted_.blend; }
  int AlphaBlendValue() const { return wanted_.alpha; }

  // The application gains activation: opaque again.
  std::vector<Opacity> Activate();
  // The application loses activation: blending first, then at the inactive
  // alpha, as two writes.
  std::vector<Opacity> Deactivate();

  std::vector<Opacity> Minimise();
  std::vector<Opacity> Restore();

 private:
  std::vector<Opacity> BringIntoLine();

  Opacity wanted_;
  Opacity shown_;
  bool minimised_ = false;
};

}  // namespace pelorin
