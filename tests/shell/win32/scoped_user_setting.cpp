/*
 * Saves one HKEY_CURRENT_USER value when constructed and lets a test overwrite it with a DWORD. On
 * destruction it writes the saved type and bytes back, or deletes the value when nothing was
 * saved.
 */
#include "scoped_user_setting.h"

#include <gtest/gtest.h>

#include "pelorin_driver.h"

namespace pelorin::win32::testing {

ScopedUserSetting::ScopedUserSetting(std::wstring key, std::wstring name)
    : key_(std::move(key)), name_(std::move(name)) {
  DWORD type = 0;
  DWORD size = 0;
  // This first call only asks for type and size; any failure, the value missing among them, leaves
  // saved_ empty, so Restore deletes the value.
  if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), RRF_RT_ANY, &type, nullptr,
                   &size) != ERROR_SUCCESS) {
    return;
  }
  Saved saved{type, std::vector<BYTE>(size)};
  if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), RRF_RT_ANY, &type,
                   saved.data.data(), &size) == ERROR_SUCCESS) {
    // The second call reports the bytes it wrote, which can be fewer than the size the first call
    // gave.
    saved.data.resize(size);
    saved_ = std::move(saved);
  }
}

ScopedUserSetting::~ScopedUserSetting() {
  Restore();
}

bool ScopedUserSetting::Set(DWORD value) {
  const LSTATUS status = RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), REG_DWORD,
                                         &value, sizeof value);
  EXPECT_EQ(status, ERROR_SUCCESS) << "cannot set " << Narrow(key_) << "\\" << Narrow(name_);
  return status == ERROR_SUCCESS;
}

void ScopedUserSetting::Restore() {
  LSTATUS status = ERROR_SUCCESS;
  if (saved_.has_value()) {
    status = RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str(), saved_->type,
                             saved_->data.data(), static_cast<DWORD>(saved_->data.size()));
  } else {
    status = RegDeleteKeyValueW(HKEY_CURRENT_USER, key_.c_str(), name_.c_str());
    if (status == ERROR_FILE_NOT_FOUND) {
      status = ERROR_SUCCESS;  // still not there
    }
  }
  EXPECT_EQ(status, ERROR_SUCCESS) << "cannot restore " << Narrow(key_) << "\\" << Narrow(name_);
}

}  // namespace pelorin::win32::testing
