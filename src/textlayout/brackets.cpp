#include <ordavine/textlayout/brackets.h>
#include <ordavine/textlayout/child_box.h>

#include <cstddef>
#include <memory>
#include <utility>

namespace ordavine {

TextBox& addBrackets(TextBox& box) {
  if (box.childCount() == 0) return box;
  // The brackets follow the first child, not the whole box: a row takes its height from
  // its first element, a matrix from its first column.
  std::size_t height = 0;
  box.firstChild()->measure(&height);

  // Made in the box's tree and held here until the box holds them, so that a throw on the way
  // leaves the box as it was.
  detail::ChildBox left = detail::makeChild(box, TextBox::Vertical);
  detail::ChildBox right = detail::makeChild(box, TextBox::Vertical);
  if (height < 2) {
    left->appendText("<");
    right->appendText(">");
  } else {
    left->appendText("/");
    right->appendText("\\");
    for (std::size_t i = 2; i < height; ++i) {
      left->appendText("|");
      right->appendText("|");
    }
    left->appendText("\\");
    right->appendText("/");
  }
  detail::attachFirst(box, std::move(left));
  return detail::attach(box, std::move(right));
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
