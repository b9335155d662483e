// Elements whose printed forms are not ASCII: a matrix of "½", "ε" and "→". A layout measures
// its texts in terminal columns, not bytes, so the columns of the grid line up on a terminal
// though "½" is two bytes of UTF-8 and "→" three.

#include <ordavine/templates.h>
#include <ordavine/textlayout/text_width.h>

#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

using namespace ordavine;

// A symbol that prints as its own text.
struct Symbol {
  const char* text = "0";
};

TextBox& appendValue(TextBox& box, const Symbol& s) { return box.appendText(s.text); }

int main() {
  const char* const symbols[3][3] = {{"½", "ε", "→"}, {"10", "½", "ε"}, {"→", "abc", "½"}};
  Matrix<Symbol, 3, 3> m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j].text = symbols[i][j];
  const std::string text = toText(m);
  std::cout << text;

  // Each column as wide as its widest symbol, each symbol centred in it.
  const std::string expected =
      "/ ½  ε  →\\\n"
      "|10  ½  ε|\n"
      "\\ → abc ½/\n";
  bool aligned = true;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    aligned = aligned && displayWidth(std::string_view(text).substr(start, end - start)) == 10;
    start = end + 1;
  }
  if (text == expected && aligned) return 0;
  std::cerr << "unicode_symbols: the matrix is not laid out in aligned columns\n";
  return 1;
}
