/*
 * Keeps the wanted opacity apart from the one last shown. Each setter records the wanted value and
 * calls BringIntoLine, which holds it back while the window is minimised.
 */
#include "window/translucency.h"

namespace pelorin {
namespace {

// Opaque is opaque, whatever alpha waits for the next blending.
bool LookTheSame(const Opacity& a, const Opacity& b) {
  return a.blend == b.blend && (!a.blend || a.alpha == b.alpha);
}

}  // namespace

std::vector<Opacity> Translucency::SetAlphaBlend(bool on) {
  if (on == wanted_.blend) {
    return {};
  }
  wanted_.blend = on;
  return BringIntoLine();
}

std::vector<Opacity> Translucency::SetAlphaBlendValue(int alpha) {
  if (alpha == wanted_.alpha) {
    return {};
  }
  wanted_.alpha = alpha;
  return BringIntoLine();
}

std::vector<Opacity> Translucency::Activate() {
  // Only the blend flag changes, so the inactive alpha stays the wanted value.
  return SetAlphaBlend(false);
}

std::vector<Opacity> Translucency::Deactivate() {
  std::vector<Opacity> states = SetAlphaBlend(true);
  // From opaque at 255 this yields {blend, 255} and then {blend, 100}; while minimised, both calls
  // return nothing.
  for (const Opacity& state : SetAlphaBlendValue(kInactiveAlpha)) {
    states.push_back(state);
  }
  return states;
}

std::vector<Opacity> Translucency::Minimise() {
  minimised_ = true;
  return {};
}

std::vector<Opacity> Translucency::Restore() {
  minimised_ = false;
  // Alpha is ignored when neither state blends: shown {opaque, 255} and wanted {opaque, 100} look
  // the same, so nothing is returned and shown_ keeps 255.
  if (LookTheSame(wanted_, shown_)) {
    return {};
  }
  return BringIntoLine();
}

std::vector<Opacity> Translucency::BringIntoLine() {
  if (minimised_) {
    return {};
  }
  shown_ = wanted_;
  return {wanted_};
}

}  // namespace pelorin
