// The container's bindings in binding order and the contracts (types a service is resolved
// as) that point at them. A contract belongs to the first binding that claims it.
// Shown by di_container_test.cpp.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/di/fwd.h"

namespace engine::detail {

struct Binding {
  enum class State { Pending, Creating, Created };

  explicit Binding(std::type_index t) : type(t) {}

  std::type_index type;  // the bound class
  bool lazy = true;
  // Produces the instance (a pointer to `type`); empty when `type` has no default constructor.
  std::function<std::shared_ptr<void>(DiContainer&)> make;
  // Runs the Construct member on the new instance; false when a required service was missing.
  std::function<bool(DiContainer&, void*)> inject;
  std::function<void(void*)> initialize;
  std::function<void(void*)> dispose;

  State state = State::Pending;
  std::shared_ptr<void> instance;
  bool initialized = false;
  bool disposed = false;
};

// Converts a binding's instance to a pointer to the contract type, as void.
using ContractCast = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

struct Contract {
  std::size_t binding;
  ContractCast cast;
};

class BindingTable {
 public:
  std::size_t Add(std::type_index type);
  // Asserts, naming both types, when another binding already holds the contract.
  void AddContract(std::size_t binding, std::type_index contract, ContractCast cast);

  const Contract* Find(std::type_index contract) const;
  Binding& at(std::size_t index) { return bindings_[index]; }
  std::size_t size() const { return bindings_.size(); }

 private:
  std::deque<Binding> bindings_;  // stable addresses while bindings are added
  std::unordered_map<std::type_index, Contract> contracts_;
};

}  // namespace engine::detail
