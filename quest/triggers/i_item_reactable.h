// IItemReactable: a component that may accept an inventory item used on its object.
// ReactWithItem answers whether it accepted the item; RefusalSaid, whether its last refusal was
// said by itself (the caller then says no line of its own). Shown by tests/item_use_test.cpp.
#pragma once

#include <string>

class IItemReactable {
 public:
  virtual ~IItemReactable() = default;
  virtual bool ReactWithItem(const std::string& itemKey) = 0;
  virtual bool RefusalSaid() const { return false; }
};
