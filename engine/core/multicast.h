// Multicast<Args...>: an ordered list of handlers raised over the list as it was when the raise
// began. Handlers added or removed during a raise take effect from the next raise; removing a
// handler that was added twice removes its last occurrence. Add and remove take constant time
// (no copy of the list). Shown by multicast_test.cpp.
#pragma once

#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <unordered_map>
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

struct HandlerKeyHash {
  std::size_t operator()(const HandlerKey& k) const {
    std::uint64_t words[2];
    std::memcpy(words, k.method, sizeof(words));
    std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.object) * 0x9E3779B97F4A7C15ull;
    h ^= words[0] + 0x7F4A7C15ull + (h << 6) + (h >> 2);
    h ^= words[1] + 0x9E3779B9ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
  }
};

template <class... Args>
class Multicast {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Multicast() = default;
  // A copy holds the same handlers under the same tokens.
  Multicast(const Multicast& other) { CopyFrom(other); }
  Multicast& operator=(const Multicast& other) {
    if (this != &other) {
      state_.reset();
      CopyFrom(other);
    }
    return *this;
  }
  Multicast(Multicast&&) noexcept = default;
  Multicast& operator=(Multicast&&) noexcept = default;

  // Adds a handler; the token removes exactly this subscription.
  Token Add(Handler fn) { return Insert(std::move(fn), HandlerKey{}); }

  // Adds a member function of obj; Remove(obj, member) takes the last such binding off.
  template <class T, class R, class... P>
  Token Add(T* obj, R (T::*member)(P...)) {
    return Insert([obj, member](Args... a) { (obj->*member)(a...); }, HandlerKey::Of(obj, member));
  }

  bool Remove(Token token) {
    if (!state_) return false;
    auto it = state_->byToken.find(token);
    if (it == state_->byToken.end()) return false;
    Node* node = it->second;
    if (node->key) {
      std::vector<Node*>& same = state_->byKey[node->key];
      for (std::size_t i = same.size(); i-- > 0;)
        if (same[i] == node) {
          same.erase(same.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      if (same.empty()) state_->byKey.erase(node->key);
    }
    state_->byToken.erase(it);
    state_->Retire(node);
    return true;
  }
  template <class T, class R, class... P>
  bool Remove(T* obj, R (T::*member)(P...)) {
    if (!state_) return false;
    auto it = state_->byKey.find(HandlerKey::Of(obj, member));
    if (it == state_->byKey.end()) return false;
    Node* node = it->second.back();
    it->second.pop_back();
    if (it->second.empty()) state_->byKey.erase(it);
    state_->byToken.erase(node->token);
    state_->Retire(node);
    return true;
  }
  // Removes every handler bound to obj.
  void RemoveAllOf(const void* obj) {
    if (!state_) return;
    std::vector<Token> doomed;
    for (Node* n = state_->head; n; n = n->next)
      if (n->removedAt == kLive && n->key.object == obj) doomed.push_back(n->token);
    for (Token t : doomed) Remove(t);
  }

  void Clear() {
    if (!state_) return;
    state_->byToken.clear();
    state_->byKey.clear();
    std::vector<Node*> live;
    for (Node* n = state_->head; n; n = n->next)
      if (n->removedAt == kLive) live.push_back(n);
    for (Node* n : live) state_->Retire(n);
  }
  std::size_t Count() const { return state_ ? state_->byToken.size() : 0; }
  bool Empty() const { return Count() == 0; }

  // Raises over the handlers of the moment; an exception from a handler propagates and ends the raise.
  void Invoke(Args... args) const {
    Raise([&](const Handler& fn) { fn(args...); });
  }
  void operator()(Args... args) const { Invoke(args...); }

  // Raises like Invoke; a handler that throws is reported to onError and the rest still run.
  template <class OnError>
  void InvokeCatching(OnError onError, Args... args) const {
    Raise([&](const Handler& fn) {
      try {
        fn(args...);
      } catch (const std::exception& ex) {
        onError(ex);
      }
    });
  }

 private:
  static constexpr std::uint64_t kLive = std::numeric_limits<std::uint64_t>::max();

  struct Node {
    Token token;
    HandlerKey key;
    Handler fn;
    Node* prev = nullptr;
    Node* next = nullptr;
    std::uint64_t removedAt = kLive;  // change count at removal
  };

  // The handlers in order. A node removed during a raise stays linked (marked with the change
  // count of its removal) until the outermost raise ends, so raises walk stable nodes.
  struct State {
    Node* head = nullptr;
    Node* tail = nullptr;
    std::unordered_map<Token, Node*> byToken;                         // live nodes
    std::unordered_map<HandlerKey, std::vector<Node*>, HandlerKeyHash> byKey;  // live, in add order
    std::vector<Node*> retired;  // removed during a raise
    std::uint64_t changes = 0;
    int raising = 0;
    Token lastToken = 0;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
      for (Node* n = head; n;) delete std::exchange(n, n->next);
    }
    void Append(Node* n) {
      n->prev = tail;
      (tail ? tail->next : head) = n;
      tail = n;
    }
    void Unlink(Node* n) {
      (n->prev ? n->prev->next : head) = n->next;
      (n->next ? n->next->prev : tail) = n->prev;
      delete n;
    }
    void Retire(Node* n) {
      n->removedAt = ++changes;
      if (raising > 0)
        retired.push_back(n);
      else
        Unlink(n);
    }
  };

  Token Insert(Handler fn, HandlerKey key) {
    if (!state_) state_ = std::make_shared<State>();
    State& s = *state_;
    Token token = ++s.lastToken;
    ++s.changes;
    Node* node = new Node{token, key, std::move(fn)};
    s.Append(node);
    s.byToken.emplace(token, node);
    if (key) s.byKey[key].push_back(node);
    return token;
  }

  // Calls each handler that was live when the raise began, in order. The state is held for the
  // raise, so a handler may destroy this Multicast.
  template <class Call>
  void Raise(Call call) const {
    if (!state_ || state_->byToken.empty()) return;
    std::shared_ptr<State> hold = state_;
    struct Guard {
      State& s;
      ~Guard() {
        if (--s.raising > 0) return;
        for (Node* n : s.retired) s.Unlink(n);
        s.retired.clear();
      }
    } guard{*hold};
    ++hold->raising;
    const std::uint64_t began = hold->changes;
    Node* const last = hold->tail;
    for (Node* n = hold->head; n; n = n->next) {
      if (n->removedAt > began) call(n->fn);
      if (n == last) break;
    }
  }

  void CopyFrom(const Multicast& other) {
    if (!other.state_) return;
    state_ = std::make_shared<State>();
    for (Node* n = other.state_->head; n; n = n->next) {
      if (n->removedAt != kLive) continue;
      Node* node = new Node{n->token, n->key, n->fn};
      state_->Append(node);
      state_->byToken.emplace(node->token, node);
      if (node->key) state_->byKey[node->key].push_back(node);
    }
    state_->lastToken = other.state_->lastToken;
  }

  std::shared_ptr<State> state_;
};

}  // namespace engine
