// ObservableValue<T>: a value saved through load/save functions under an optional preference
// name; a value that compares different is stored, saved, then told to the listeners in order
// and then the callbacks. A throwing listener is logged and the rest are still told; listeners
// may come and go while told. Main thread. Shown by observable/tests/observable_value_test.cpp.
#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/multicast.h"
#include "engine/core/object.h"
#include "engine/core/prefs.h"
#include "foundation/observable/detail/same_value.h"
#include "foundation/observable/value_listener.h"

template <class T>
class ObservableValue {
 public:
  using LoadFunc = std::function<T(const std::string& prefName)>;
  using SaveFunc = std::function<void(const std::string& prefName, T value)>;
  using Callback = std::function<void(T)>;
  using Token = typename engine::Multicast<T>::Token;

  ObservableValue(LoadFunc load, SaveFunc save)
      : loadFromPrefsDelegate(std::move(load)), saveToPrefsDelegate(std::move(save)) {}
  // Loads the stored value, else takes initValue; writes nothing and tells nobody.
  ObservableValue(LoadFunc load, SaveFunc save, std::string_view name, T initValue)
      : ObservableValue(std::move(load), std::move(save)) {
    prefName = name;
    if (!Load()) value_ = initValue;
  }
  ObservableValue(const ObservableValue&) = delete;
  ObservableValue& operator=(const ObservableValue&) = delete;

  // Shared functions for bool holders: int 1/0, absent reads as 0.
  static bool GetBoolPref(const std::string& key) { return engine::Prefs::GetInt(key, 0) != 0; }
  static void SetBoolPref(const std::string& key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

  // Sets the name and loads; tells everyone only when a value was loaded.
  bool InitByPref(std::string_view name) {
    prefName = name;
    const bool loaded = Load();
    if (loaded) UpdateListeners();
    return loaded;
  }

  T Value() const { return value_; }
  operator T() const { return value_; }  // NOLINT: reads like the value
  void SetValue(T v) {
    if (foundation::detail::SameValue(v, value_)) return;
    value_ = std::move(v);
    Save();
    UpdateListeners();
  }

  // Adds a callback (the same one may be added twice) and calls it at once.
  Token AddListenerDelegate(Callback callback) {
    Token token = listenerDelegate.Add(callback);
    Tell(callback);
    return token;
  }
  template <class O, class R, class P>
  void AddListenerDelegate(O* obj, R (O::*member)(P)) {
    listenerDelegate.Add(obj, member);
    Tell([obj, member](T v) { (obj->*member)(v); });
  }
  void RemoveListenerDelegate(Token token) { listenerDelegate.Remove(token); }
  // Removes the last added binding of this member.
  template <class O, class R, class P>
  void RemoveListenerDelegate(O* obj, R (O::*member)(P)) {
    listenerDelegate.Remove(obj, member);
  }

  // Adds a listener once and tells it at once; adding it again does nothing.
  void AddListener(IValueListener<T>* listener) {
    if (!ENGINE_ASSERT(listener, "ObservableValue::AddListener: no listener")) return;
    Prune();
    if (Contains(listener)) return;
    listeners.push_back(Entry{listener, LifeOf(listener)});
    TellListener(listener);
  }
  void RemoveListener(IValueListener<T>* listener) {
    std::erase_if(listeners, [listener](const Entry& e) { return e.listener == listener; });
  }

  // Tells every listener in order, then the callbacks, the current value.
  void UpdateListeners() {
    Prune();
    const std::vector<Entry> snapshot = listeners;
    for (const Entry& e : snapshot)
      if (e.Alive() && Contains(e.listener)) TellListener(e.listener);
    listenerDelegate.InvokeCatching([](const std::exception& error) { engine::Debug::LogException(error); },
                                    value_);
  }

  // False without a name or a stored key; loading tells nobody.
  bool Load() {
    if (prefName.empty() || !engine::Prefs::HasKey(prefName)) return false;
    if (!ENGINE_ASSERT(loadFromPrefsDelegate, "ObservableValue::Load: no load function")) return false;
    value_ = loadFromPrefsDelegate(prefName);
    return true;
  }
  void Save() {
    if (prefName.empty()) return;
    if (!ENGINE_ASSERT(saveToPrefsDelegate, "ObservableValue::Save: no save function")) return;
    saveToPrefsDelegate(prefName, value_);
  }

 private:
  // A listener that is an engine object is skipped and dropped once that object is destroyed.
  struct Entry {
    IValueListener<T>* listener;
    std::shared_ptr<engine::detail::LifeToken> life;
    bool Alive() const { return !life || life->alive; }
  };

  static std::shared_ptr<engine::detail::LifeToken> LifeOf(IValueListener<T>* listener) {
    if (auto* object = dynamic_cast<engine::Object*>(listener)) return object->lifeToken();
    return nullptr;
  }
  bool Contains(IValueListener<T>* listener) const {
    return std::any_of(listeners.begin(), listeners.end(), [listener](const Entry& e) { return e.listener == listener; });
  }
  void Prune() {
    std::erase_if(listeners, [](const Entry& e) { return !e.Alive(); });
  }
  void TellListener(IValueListener<T>* listener) {
    try {
      listener->OnValueChanged(*this);
    } catch (const std::exception& error) {
      engine::Debug::LogException(error, dynamic_cast<engine::Object*>(listener));
    }
  }
  template <class F>
  void Tell(const F& callback) {
    try {
      callback(value_);
    } catch (const std::exception& error) {
      engine::Debug::LogException(error);
    }
  }

  std::string prefName;
  T value_{};
  std::vector<Entry> listeners;
  engine::Multicast<T> listenerDelegate;
  LoadFunc loadFromPrefsDelegate;
  SaveFunc saveToPrefsDelegate;
};
