// ListButton<Item>: the shape of the list panels' buttons: Init keeps the item and the callback,
// shows the caption and activates the button; a click hands the item to the callback, if any.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_events.h"
#include "engine/ui/text.h"

namespace Quor_common::Cheats::Panels::detail {

template <class Item>
class ListButton : public engine::Behaviour, public engine::IPointerClickHandler {
 public:
  engine::Ref<engine::Text> _text;  // caption; may be none

  void Init(Item item, std::function<void(Item)> callback, const std::string& caption) {
    _item = std::move(item);
    _clickCallback = std::move(callback);
    if (_text) _text->SetText(caption);
    gameObject().SetActive(true);
  }
  const Item& item() const { return _item; }
  void OnPointerClick(engine::PointerEventData&) override {
    if (_clickCallback) _clickCallback(_item);
  }

 private:
  Item _item{};
  std::function<void(Item)> _clickCallback;
};

// Clones `reference` under its parent once per item, initialised with the handler; then hides
// the reference.
template <class Button, class Items, class Handler>
void BuildList(Button* reference, const Items& items, Handler handler) {
  if (!reference) return;
  for (const auto& item : items)
    if (Button* clone = engine::Instantiate(*reference, reference->transform().parent())) clone->Init(item, handler);
  reference->gameObject().SetActive(false);
}

}  // namespace Quor_common::Cheats::Panels::detail
