#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace pelorin::win32::testing {

// One value of the user's settings under HKEY_CURRENT_USER, as it was when
// this was made, put back (or removed, when it was not there) when this is
// destroyed, whoever changed it meanwhile: the programs started after a test
// see the settings it found. Programs read these settings when they start.
class ScopedUserSetting {
 public:
  ScopedUserSetting(std::wstring key, std::wstring name);
  ~ScopedUserSetting();
  ScopedUserSetting(const ScopedUserSetting&) = delete;
  ScopedUserSetting& operator=(const ScopedUserSetting&) = delete;

  // Reports a failure to GoogleTest and returns false then.
  bool Set(DWORD value);

 private:
  struct Saved {
    DWORD type;
    std::vector<BYTE> data;
  };
  void Restore();

  std::wstring key_, name_;
  std::optional<Saved> saved_;  // none: the value was not there
};

}  // namespace pelorin::win32::testing
