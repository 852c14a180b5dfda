/*
 * Stores bindings under the index they were added at, and maps each contract type to one such
 * index plus the cast that yields the contract's pointer.
 */
#include "engine/di/detail/binding_table.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/di/type_name.h"

namespace engine::detail {

std::size_t BindingTable::Add(std::type_index type) {
  bindings_.emplace_back(type);
  return bindings_.size() - 1;
}

void BindingTable::AddContract(std::size_t binding, std::type_index contract, ContractCast cast) {
  // try_emplace leaves an existing entry alone, so repeating a contract on the same binding is
  // harmless and keeps the first cast.
  auto [it, added] = contracts_.try_emplace(contract, Contract{binding, cast});
  if (added || it->second.binding == binding) return;
  ENGINE_ASSERT(false, fmt::format("DI: {} is already bound to {}; binding it to {} is ignored",
                                   TypeName(contract), TypeName(bindings_[it->second.binding].type),
                                   TypeName(bindings_[binding].type)));
}

const Contract* BindingTable::Find(std::type_index contract) const {
  auto it = contracts_.find(contract);
  return it == contracts_.end() ? nullptr : &it->second;
}

}  // namespace engine::detail
