// BaseLogScript: the logging base of the ad code: every line is ScriptName, " - " and the
// message, at information level. Shown by ../admob/tests/admob_units_test.cpp.
#pragma once

#include <string>
#include <string_view>

class BaseLogScript {
 public:
  virtual ~BaseLogScript() = default;
  virtual std::string ScriptName() const { return _scriptName; }
  virtual void SetScriptName(std::string name) { _scriptName = std::move(name); }
  virtual void ScriptLog(std::string_view text) const;

 private:
  std::string _scriptName;
};
