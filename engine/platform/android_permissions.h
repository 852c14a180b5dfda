// AndroidPermissions: runtime permissions of the simulated device: HasPermission, and
// RequestPermission answered through its callback at the next Poll() (once per frame), as set by
// "permission.<NAME>=granted|denied|ask" or SetAnswer. Lacks rationale dialogs and "don't ask
// again". Main thread only. Shown by android_permissions_test.cpp.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/device.h"

namespace engine {

// What the simulated device does with a permission.
enum class PermissionAnswer {
  Granted,  // held from the start
  Denied,   // not held; every request is refused
  Ask,      // not held; the first request grants it
};

class AndroidPermissions {
 public:
  static constexpr std::string_view kPostNotifications = "android.permission.POST_NOTIFICATIONS";
  using Callback = std::function<void(const std::string& permission, bool granted)>;

  // Everything denied, except POST_NOTIFICATIONS below API 33, where it needs no request.
  explicit AndroidPermissions(int sdkLevel = 33);
  // Answers from "permission.<NAME>" settings; an unreadable value is logged and ignored.
  static AndroidPermissions FromSettings(const DeviceSettings& settings, int sdkLevel);

  // Names are full ("android.permission.CAMERA") or short ("CAMERA").
  bool HasPermission(std::string_view name) const;
  // Queues a request; onResult (may be empty) runs in the next Poll() with the answer.
  void RequestPermission(std::string name, Callback onResult);
  void SetAnswer(std::string_view name, PermissionAnswer answer);

  // Answers the requests queued before the call, in request order. A throwing callback is
  // logged and the rest still run; requests made by callbacks wait for the next Poll().
  void Poll();
  std::size_t pendingCount() const { return pending_.size(); }

 private:
  struct Request {
    std::string name;
    Callback onResult;
  };

  PermissionAnswer AnswerOf(const std::string& key) const;

  int sdkLevel_;
  std::map<std::string, PermissionAnswer, std::less<>> answers_;  // by short name
  std::vector<Request> pending_;
};

}  // namespace engine
