// Elements whose printed forms are not ASCII: a matrix of "½", "ε" and "→". A layout measures
// its texts in terminal columns, not bytes, so the columns of the grid line up on a terminal
// though "½" is two bytes of UTF-8 and "→" three. The same matrix is then drawn in Unicode's
// bracket pieces, for a terminal that has them: tall parentheses, and angle brackets around a
// row.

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

namespace {

// Whether every line of text takes the given number of terminal columns.
bool aligned(const std::string& text, std::size_t columns) {
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    if (displayWidth(std::string_view(text).substr(start, end - start)) != columns) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

int main() {
  const char* const symbols[3][3] = {{"½", "ε", "→"}, {"10", "½", "ε"}, {"→", "abc", "½"}};
  Matrix<Symbol, 3, 3> m;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[i][j].text = symbols[i][j];
  const std::string text = toText(m);
  const PrintOptions unicode{.brackets = BracketGlyphs::Unicode};
  const std::string drawn = toText(m, unicode);
  const std::string row = toText(m[0], unicode);
  std::cout << text << '\n' << drawn << '\n' << row;

  // Each column as wide as its widest symbol, each symbol centred in it; every bracket piece one
  // column.
  const bool right = text == "/ ½  ε  →\\\n|10  ½  ε|\n\\ → abc ½/\n" &&
                     drawn == "⎛ ½  ε  →⎞\n⎜10  ½  ε⎟\n⎝ → abc ½⎠\n" && row == "⟨½ ε →⟩\n";
  if (right && aligned(text, 10) && aligned(drawn, 10) && aligned(row, 7)) return 0;
  std::cerr << "unicode_symbols: the matrix is not laid out in aligned columns\n";
  return 1;
}
