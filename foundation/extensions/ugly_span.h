// UglySpan<Seq>: a view of the elements of a sequence at positions `from` to `to`, both
// included (a position past the end yields nothing). A refused range (to < from, or a negative
// end) is a programmer error: it is asserted and the view is empty. The source must outlive
// the view. Shown by extensions/tests/sequence_extensions_test.cpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/core/log.h"

template <class Seq>
class UglySpan {
 public:
  using SourceIterator = decltype(std::begin(std::declval<const Seq&>()));

  class iterator {
   public:
    using value_type = typename std::iterator_traits<SourceIterator>::value_type;
    using difference_type = std::ptrdiff_t;
    using reference = typename std::iterator_traits<SourceIterator>::reference;

    iterator() = default;
    iterator(SourceIterator it, SourceIterator end, int position, int to)
        : it_(it), end_(end), position_(position), to_(to) {}
    reference operator*() const { return *it_; }
    iterator& operator++() {
      ++it_;
      ++position_;
      return *this;
    }
    iterator operator++(int) {
      iterator old = *this;
      ++*this;
      return old;
    }
    bool operator==(const iterator& o) const { return done() == o.done() && (done() || it_ == o.it_); }

   private:
    bool done() const { return it_ == end_ || position_ > to_; }
    SourceIterator it_{};
    SourceIterator end_{};
    int position_ = 0;
    int to_ = -1;
  };

  UglySpan(const Seq& enumerable, int from, int to) : source_(&enumerable), from_(from), to_(to) {
    if (!ENGINE_ASSERT(from >= 0 && to >= 0 && to >= from, "UglySpan: the range needs 0 <= from <= to")) {
      from_ = 0;
      to_ = -1;
    }
  }

  UglySpan(const Seq&& enumerable, int from, int to) = delete;  // would outlive its source

  const Seq& source() const { return *source_; }
  int from() const { return from_; }
  int to() const { return to_; }

  iterator begin() const {
    auto it = std::begin(*source_);
    const auto end = std::end(*source_);
    int position = 0;
    for (; it != end && position < from_; ++it) ++position;
    return iterator(it, end, position, to_);
  }
  iterator end() const { return iterator(std::end(*source_), std::end(*source_), to_ + 1, to_); }

  // The span's elements, each converted to T.
  template <class T>
  std::vector<T> ToArray() const {
    std::vector<T> out;
    for (auto&& element : *this) out.push_back(static_cast<T>(element));
    return out;
  }

 private:
  const Seq* source_;
  int from_;
  int to_;
};
