/*
 * Holds the window's two blending properties and pushes them onto its extended style and layered
 * attributes. Each setter compares against the stored value first, so Apply runs only on a real
 * change.
 */
#include "shell/win32/translucency.h"

namespace pelorin::win32 {

void Translucency::SetAlphaBlend(bool on) {
  if (on != alphaBlend_) {
    alphaBlend_ = on;
    Apply();
  }
}

void Translucency::SetAlphaBlendValue(int value) {
  if (value != alphaBlendValue_) {
    alphaBlendValue_ = value;
    Apply();
  }
}

// The current extended style is read so that only WS_EX_LAYERED is added or removed and every
// other bit is kept. The alpha reaches the system as a BYTE, 0 for fully transparent up to 255 for
// opaque.
void Translucency::Apply() {
  const LONG_PTR exStyle = GetWindowLongPtrW(window_, GWL_EXSTYLE);
  if (alphaBlend_) {
    if ((exStyle & WS_EX_LAYERED) == 0) {
      SetWindowLongPtrW(window_, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    }
    SetLayeredWindowAttributes(window_, 0, static_cast<BYTE>(alphaBlendValue_), LWA_ALPHA);
  } else {
    SetWindowLongPtrW(window_, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    RedrawWindow(window_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

}  // namespace pelorin::win32
