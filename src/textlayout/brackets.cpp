#include <ordavine/textlayout/brackets.h>
#include <ordavine/textlayout/child_box.h>

#include <cstddef>
#include <memory>
#include <utility>

namespace ordavine {

namespace {

// The pieces of one style of bracket: around a single line, and the top, middle and bottom of a
// taller column, each for the left and the right bracket.
struct BracketPieces {
  const char* singleLeft;
  const char* singleRight;
  const char* topLeft;
  const char* topRight;
  const char* middleLeft;
  const char* middleRight;
  const char* bottomLeft;
  const char* bottomRight;
};

constexpr BracketPieces asciiPieces{"<", ">", "/", "\\", "|", "|", "\\", "/"};
// UTF-8 of U+27E8, U+27E9, then U+239B, U+239E, U+239C, U+239F, U+239D, U+23A0.
constexpr BracketPieces unicodePieces{"\xE2\x9F\xA8", "\xE2\x9F\xA9", "\xE2\x8E\x9B", "\xE2\x8E\x9E",
                                      "\xE2\x8E\x9C", "\xE2\x8E\x9F", "\xE2\x8E\x9D", "\xE2\x8E\xA0"};

// Inline with each table, so that the ASCII pieces are known literals where the programs print.
[[gnu::always_inline]] inline TextBox& bracketWith(TextBox& box, const BracketPieces& pieces,
                                                   std::size_t height) {
  if (box.childCount() == 0) return box;
  // The brackets follow the first child, not the whole box: a row takes its height from
  // its first element, a matrix from its first column.
  if (height == 0) box.firstChild()->measure(&height);

  // Made in the box's tree and held here until the box holds them, so that a throw on the way
  // leaves the box as it was.
  detail::ChildBox left = detail::makeChild(box, TextBox::Vertical);
  detail::ChildBox right = detail::makeChild(box, TextBox::Vertical);
  if (height < 2) {
    left->appendText(pieces.singleLeft);
    right->appendText(pieces.singleRight);
  } else {
    left->appendText(pieces.topLeft);
    right->appendText(pieces.topRight);
    for (std::size_t i = 2; i < height; ++i) {
      left->appendText(pieces.middleLeft);
      right->appendText(pieces.middleRight);
    }
    left->appendText(pieces.bottomLeft);
    right->appendText(pieces.bottomRight);
  }
  detail::attachFirst(box, std::move(left));
  return detail::attach(box, std::move(right));
}

}  // namespace

TextBox& addBrackets(TextBox& box) { return bracketWith(box, asciiPieces, 0); }

TextBox& addBrackets(TextBox& box, BracketGlyphs glyphs) {
  return detail::addBracketsOfHeight(box, glyphs, 0);
}

TextBox& detail::addBracketsOfHeight(TextBox& box, BracketGlyphs glyphs, std::size_t firstChildHeight) {
  return glyphs == BracketGlyphs::Unicode ? bracketWith(box, unicodePieces, firstChildHeight)
                                          : bracketWith(box, asciiPieces, firstChildHeight);
}

TextBox& rowsToColumns(TextBox& box) {
  if ((box.flags() & TextBox::Vertical) != 0 || box.childCount() != 1) return box;
  detail::ChildBox rows = detail::detachFirst(box);
  // A bracketed row of k elements has 2k + 1 children: bracket, element, " ", ..., bracket.
  const std::ptrdiff_t rowLength = rows->childCount() > 0 ? rows->firstChild()->childCount() : 0;
  if (rowLength < 3) return detail::attach(box, std::move(rows));

  // k columns with a " " leaf between neighbours.
  for (std::ptrdiff_t i = 1; i <= rowLength - 2; ++i) {
    if (i % 2 == 1)
      detail::attach(box, detail::makeChild(box, TextBox::Vertical));
    else
      box.appendText(" ");
  }

  PtrListIterator column(box.children());
  while (column.valid()) {
    auto* target = static_cast<TextBox*>(column.item());
    // Each row drops what stands before its next element (its left bracket, later a " "),
    // then hands that element over to the column.
    for (PtrListIterator row(rows->children()); row.valid(); row.next()) {
      auto* source = static_cast<TextBox*>(row.item());
      if (source->childCount() > 0) detail::detachFirst(*source);  // destroyed here
      if (source->childCount() > 0) detail::attach(*target, detail::detachFirst(*source));
    }
    column.next();  // the " " separator
    column.next();  // the next column; does nothing once the iteration is finished
  }
  return box;  // the rows go with their right brackets
}

}  // namespace ordavine
