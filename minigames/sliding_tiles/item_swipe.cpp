/*
 * Runs a sliding-tile board whose layout is held twice, in each tile's local position and in its
 * list of neighbours. Initialize hooks up the clicks and shuffles, and each tile's Start then
 * records that layout for ResetMe. A click on a tile beside the blank starts the MoveItem routine,
 * which slides the tile, swaps the links on arrival and checks for the win. Positions and links
 * have to change as a pair, so StopSlide puts the positions back when a slide ends before its
 * links were swapped.
 */
#include "minigames/sliding_tiles/item_swipe.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "foundation/utils/plon_utils.h"
#include "minigames/boards_shared/board_steps.h"

namespace {

using Links = std::vector<engine::Ref<ItemSwipe>>;

bool Holds(const Links& list, const ItemSwipe* tile) {
  return std::any_of(list.begin(), list.end(), [tile](const engine::Ref<ItemSwipe>& r) { return r.get() == tile; });
}

void ReplaceFirst(Links& list, const ItemSwipe* from, ItemSwipe* to) {
  for (engine::Ref<ItemSwipe>& r : list)
    if (r.get() == from) {
      r = to;
      return;
    }
}

void ReplaceAll(Links& list, const ItemSwipe* from, ItemSwipe* to) {
  for (engine::Ref<ItemSwipe>& r : list)
    if (r.get() == from) r = to;
}

}  // namespace

void ItemSwipe::Start() {
  // Places are read once, so one that moves later does not shift the target. The start position
  // and links are those left by the shuffle in Awake, which is the layout a reset returns to.
  myTruePosOnStart.clear();
  for (const engine::Ref<engine::GameObject>& place : myTruePos)
    if (place) myTruePosOnStart.push_back(place->transform().localPosition());
  myStartPos = transform().localPosition();
  myStartConnections = connections;
}

void ItemSwipe::ResetMe() {
  transform().SetLocalPosition(myStartPos);
  connections = myStartConnections;
}

void ItemSwipeManager::Awake() { Initialize(); }

void ItemSwipeManager::Initialize() {
  if (initialized) return;
  initialized = true;
  engine::Ref<ItemSwipeManager> self(this);
  for (const engine::Ref<ItemSwipe>& ref : items) {
    if (!ref) continue;
    engine::Ref<ItemSwipe> tile = ref;
    ref->OnClick.AddListener([self, tile] {
      if (self && tile) self->OnItemClick(tile.get());
    });
  }
  if (!Solved) Shuffle();
}

void ItemSwipeManager::Shuffle() {
  auto found = std::find_if(items.begin(), items.end(), [](const engine::Ref<ItemSwipe>& t) { return t && t->isBlank; });
  if (found == items.end()) return;
  ItemSwipe* blank = found->get();
  int c = 0;
  const ItemSwipe* last = nullptr;
  // c carries over between moves and advances only when it would pick the tile just passed. On a 2
  // x 2 ring with the blank linked to [T1, T2], c = 0 picks T1, then T0; the list is then [T0,
  // T2], so c becomes 1 and T2 is next. No random number is used, so equal boards shuffle alike.
  for (int n = 0; n < shuffleIterations; ++n) {
    const Links& L = blank->connections;
    const int count = static_cast<int>(L.size());
    if (count == 0) return;
    // A blank with a single way out has to go back the way it came.
    for (int tries = 0; tries < count && L[static_cast<std::size_t>(PlonUtils::RollValueI(c, 0, count - 1))].get() == last;
         ++tries)
      ++c;
    ItemSwipe* t = L[static_cast<std::size_t>(PlonUtils::RollValueI(c, 0, count - 1))].get();
    if (!t) return;
    SwapConnections(blank, t);
    SwapPositions(blank, t);
    last = t;
  }
}

void ItemSwipeManager::SwapConnections(ItemSwipe* a, ItemSwipe* b) {
  // Each list describes a cell, so the two tiles trade lists, and each then finds itself in its
  // new list and puts the other there. With a = B [T1, T2] and b = T1 [T0, B], the swap gives B
  // [T0, B] and T1 [T1, T2], corrected to [T0, T1] and [B, T2].
  std::swap(a->connections, b->connections);
  ReplaceFirst(a->connections, a, b);
  ReplaceFirst(b->connections, b, a);
  // A neighbour of both tiles already lists the right pair and is skipped. Otherwise its [a, b]
  // would become [a, a] here and [b, b] in the next loop.
  for (const engine::Ref<ItemSwipe>& n : Links(a->connections))
    if (n && !(Holds(n->connections, b) && Holds(n->connections, a))) ReplaceAll(n->connections, b, a);
  for (const engine::Ref<ItemSwipe>& n : Links(b->connections))
    if (n && !(Holds(n->connections, a) && Holds(n->connections, b))) ReplaceAll(n->connections, a, b);
}

void ItemSwipeManager::SwapPositions(ItemSwipe* a, ItemSwipe* b) {
  const engine::Vector3 p = a->transform().localPosition();
  a->transform().SetLocalPosition(b->transform().localPosition());
  b->transform().SetLocalPosition(p);
}

void ItemSwipeManager::OnItemClick(ItemSwipe* item) {
  // The routine also runs through the win delay, so clicks are ignored then as well as during the
  // slide.
  if (isSliding() || !item || item->isBlank) return;
  ItemSwipe* blank = nullptr;
  for (const engine::Ref<ItemSwipe>& n : item->connections)
    if (n && n->isBlank) {
      blank = n.get();
      break;
    }
  if (!blank) return;
  selectedItem = item;
  moveItemCoroutine = StartCoroutine(MoveItem(item, blank));
  boards::PlayEffect(moveSound);
}

engine::Routine ItemSwipeManager::MoveItem(ItemSwipe* itemPtr, ItemSwipe* blankPtr) {
  engine::Ref<ItemSwipe> item(itemPtr), blank(blankPtr);
  const engine::Vector3 target = blank->transform().localPosition();
  blank->transform().SetLocalPosition(item->transform().localPosition());
  slideBlank_ = blank;
  slideTarget_ = target;
  inMotion_ = true;
  while (item && !boards::Arrived(item->transform().localPosition(), target)) {
    item->transform().SetLocalPosition(boards::StepTowards(item->transform().localPosition(), target, itemsMoveSpeed));
    co_await engine::NextFrame();
  }
  inMotion_ = false;
  if (!item || !blank) {
    moveItemCoroutine = {};
    co_return;
  }
  item->transform().SetLocalPosition(target);
  // Links change only now, after arrival, so until this point undoing a move takes nothing but the
  // two positions.
  SwapConnections(item.get(), blank.get());
  if (IsItemsOnRightPositions()) {
    if (Blocker) Blocker->SetActive(true);
    winPending_ = true;
    co_await engine::WaitForSeconds(solveDelay);
    Win();
  }
  moveItemCoroutine = {};
}

void ItemSwipeManager::Win() {
  winPending_ = false;
  Solved = true;
  OnWin.Invoke();
}

// An interrupted move is undone: the tile goes back to its cell and the blank to its own, which
// is where the unchanged neighbour lists still have them.
void ItemSwipeManager::StopSlide() {
  if (!moveItemCoroutine.isRunning()) return;
  StopCoroutine(moveItemCoroutine);
  moveItemCoroutine = {};
  if (!inMotion_) return;
  inMotion_ = false;
  ItemSwipe* item = selectedItem.get();
  ItemSwipe* blank = slideBlank_.get();
  if (!item || !blank) return;
  // The blank stands on the tile's old cell, so the tile must take that position before the blank
  // leaves it. In the other order both would end on slideTarget_.
  item->transform().SetLocalPosition(blank->transform().localPosition());
  blank->transform().SetLocalPosition(slideTarget_);
}

// A board left during the win delay is won at once: the move that solved it has been made.
void ItemSwipeManager::OnDisable() {
  if (winPending_) {
    // Stopping the routine first keeps it from reaching its own Win call and firing OnWin a second
    // time.
    StopCoroutine(moveItemCoroutine);
    moveItemCoroutine = {};
    Win();
    return;
  }
  StopSlide();
}

bool ItemSwipeManager::IsItemsOnRightPositions() const {
  int sum = 0;
  for (const engine::Ref<ItemSwipe>& tile : items) {
    if (!tile) continue;
    for (const engine::Vector3& place : tile->myTruePosOnStart)
      if (boards::Arrived(tile->transform().localPosition(), place)) {
        engine::Debug::Log(tile->gameObject().name() + " onTruePos", this);
        ++sum;
      }
  }
  engine::Debug::Log(" sum truePos = " + std::to_string(sum), this);
  // The blank counts in items.size() and so needs a target place of its own. Null entries are
  // skipped above but still count here.
  return sum == static_cast<int>(items.size());
}

void ItemSwipeManager::ResetGame() {
  if (winPending_) return;  // the winning move is made; the win comes after the delay
  if (Blocker) Blocker->SetActive(true);
  // The slide has to stop before the tiles are reset, or the routine would go on moving its tile
  // and swap links that were just restored.
  StopSlide();
  for (const engine::Ref<ItemSwipe>& tile : items)
    if (tile) tile->ResetMe();
  if (Blocker) Blocker->SetActive(false);
}

void ItemSwipeManager::OnPointerDown(engine::PointerEventData& /*eventData*/) { ResetGame(); }
