#pragma once

#include <windows.h>

namespace pelorin::win32 {

// The window's AlphaBlend and AlphaBlendValue. Writing the value a property
// already holds does nothing; any other write brings the window into line:
// layered at the value while blending, an ordinary window repainted whole
// when not.
class Translucency {
 public:
  explicit Translucency(HWND window) : window_(window) {}

  void SetAlphaBlend(bool on);
  void SetAlphaBlendValue(int value);

 private:
  void Apply();

  HWND window_;
  bool alphaBlend_ = false;
  int alphaBlendValue_ = 255;
};

}  // namespace pelorin::win32
