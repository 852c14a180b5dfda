// TypeDialog: the kind of a phrase, which picks the bubble's icon and display time. A phrase
// whose kind holds another value is sent as Char. Shown by tests/dialog_phrase_test.cpp.
#pragma once

enum class TypeDialog : int {
  Char = 1,   // a character's phrase
  Hint = 2,
  Tutor = 3,
};
