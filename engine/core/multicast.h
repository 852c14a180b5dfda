// Multicast<Args...>: an ordered list of handlers raised over a snapshot.
// Handlers added or removed during a raise take effect from the next raise; removing a
// handler that was added twice removes its last occurrence. Shown by multicast_test.cpp.
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identity of a handler bound to an object's member function, so that the same binding can be
// removed later without keeping a token (as event subscriptions of components do).
struct HandlerKey {
  const void* object = nullptr;
  unsigned char method[16] = {};

  template <class T, class M>
  static HandlerKey Of(const T* obj, M T::*member) {
    static_assert(sizeof(member) <= sizeof(HandlerKey::method));
    HandlerKey key;
    key.object = obj;
    std::memcpy(key.method, &member, sizeof(member));
    return key;
  }
  bool operator==(const HandlerKey& o) const {
    return object == o.object && std::memcmp(method, o.method, sizeof(method)) == 0;
  }
  explicit operator bool() const { return object != nullptr; }
};

template <class... Args>
class Multicast {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  // Adds a handler; the token removes exactly this subscription.
  Token Add(Handler fn) { return Insert(std::move(fn), HandlerKey{}); }

  // Adds a member function of obj; Remove(obj, member) takes the last such binding off.
  template <class T, class R, class... P>
  Token Add(T* obj, R (T::*member)(P...)) {
    return Insert([obj, member](Args... a) { (obj->*member)(a...); }, HandlerKey::Of(obj, member));
  }

  bool Remove(Token token) {
    return RemoveIf([token](const Entry& e) { return e.token == token; });
  }
  template <class T, class R, class... P>
  bool Remove(T* obj, R (T::*member)(P...)) {
    HandlerKey key = HandlerKey::Of(obj, member);
    return RemoveIf([&key](const Entry& e) { return e.key == key; });
  }
  // Removes every handler bound to obj.
  void RemoveAllOf(const void* obj) {
    if (!entries_) return;
    auto next = std::make_shared<std::vector<Entry>>();
    for (const Entry& e : *entries_)
      if (e.key.object != obj) next->push_back(e);
    entries_ = std::move(next);
  }

  void Clear() { entries_.reset(); }
  std::size_t Count() const { return entries_ ? entries_->size() : 0; }
  bool Empty() const { return Count() == 0; }

  // Raises over a snapshot; an exception from a handler propagates and ends the raise.
  void Invoke(Args... args) const {
    if (!entries_ || entries_->empty()) return;
    std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    for (const Entry& e : *snapshot) e.fn(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  // Raises over a snapshot; a handler that throws is reported to onError and the rest still run.
  template <class OnError>
  void InvokeCatching(OnError onError, Args... args) const {
    if (!entries_ || entries_->empty()) return;
    std::shared_ptr<const std::vector<Entry>> snapshot = entries_;
    for (const Entry& e : *snapshot) {
      try {
        e.fn(args...);
      } catch (const std::exception& ex) {
        onError(ex);
      }
    }
  }

 private:
  struct Entry {
    Token token;
    HandlerKey key;
    Handler fn;
  };

  Token Insert(Handler fn, HandlerKey key) {
    auto next = entries_ ? std::make_shared<std::vector<Entry>>(*entries_)
                         : std::make_shared<std::vector<Entry>>();
    Token token = ++lastToken_;
    next->push_back(Entry{token, key, std::move(fn)});
    entries_ = std::move(next);
    return token;
  }
  template <class Pred>
  bool RemoveIf(Pred pred) {
    if (!entries_) return false;
    for (std::size_t i = entries_->size(); i-- > 0;) {
      if (pred((*entries_)[i])) {
        auto next = std::make_shared<std::vector<Entry>>(*entries_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        entries_ = std::move(next);
        return true;
      }
    }
    return false;
  }

  std::shared_ptr<const std::vector<Entry>> entries_;
  Token lastToken_ = 0;
};

}  // namespace engine
