// IEnumerableExtensions: helpers over any sequence that can be walked in order. IsEmpty takes
// one step only; Count and Foreach walk everything; Find stops at the first match and gives
// the element type's default (none or zero) when nothing matches; TrueForAll is true for an
// empty sequence. Shown by extensions/tests/sequence_extensions_test.cpp.
#pragma once

#include <iterator>

#include "foundation/extensions/ugly_span.h"

class IEnumerableExtensions {
 public:
  IEnumerableExtensions() = delete;

  template <class Seq>
  static bool IsEmpty(const Seq& enumerable) {
    return !(std::begin(enumerable) != std::end(enumerable));
  }

  template <class Seq>
  static int Count(const Seq& enumerable) {
    int count = 0;
    for (auto it = std::begin(enumerable); it != std::end(enumerable); ++it) ++count;
    return count;
  }

  template <class Seq, class Pred>
  static int Count(const Seq& list, Pred predicate) {
    int count = 0;
    for (auto&& element : list)
      if (predicate(element)) ++count;
    return count;
  }

  // Elements are converted to T before the predicate sees them.
  template <class T, class Seq, class Pred>
  static bool Find(const Seq& list, T& item, Pred predicate) {
    for (auto&& element : list) {
      T candidate = element;
      if (predicate(candidate)) {
        item = candidate;
        return true;
      }
    }
    item = T{};
    return false;
  }

  template <class T, class Seq, class Pred>
  static T Find(const Seq& list, Pred predicate) {
    T item{};
    Find(list, item, predicate);
    return item;
  }

  template <class Seq, class Action>
  static void Foreach(Seq&& list, Action aciton) {
    for (auto&& element : list) aciton(element);
  }

  template <class Seq, class Pred>
  static bool TrueForAll(const Seq& list, Pred action) {
    for (auto&& element : list)
      if (!action(element)) return false;
    return true;
  }

  template <class Seq>
  static UglySpan<Seq> Span(const Seq& enumerable, int from, int to) {
    return UglySpan<Seq>(enumerable, from, to);
  }
  template <class Seq>
  static UglySpan<Seq> Span(const Seq&& enumerable, int from, int to) = delete;
};
