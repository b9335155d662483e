#include <ordavine/textlayout/brackets.h>

#include "support/render.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

using namespace ordavine;

namespace {

std::size_t heightOf(const TextBox& box) {
  std::size_t height = 0;
  box.measure(&height);
  return height;
}

std::vector<TextBox*> childrenOf(const TextBox& box) {
  std::vector<TextBox*> children;
  for (PtrListIterator it(box.children()); it.valid(); it.next())
    children.push_back(static_cast<TextBox*>(it.item()));
  return children;
}

// A vertical box of text leaves.
TextBox* leaves(std::initializer_list<const char*> texts) {
  auto* box = new TextBox(nullptr, TextBox::Vertical);
  for (const char* text : texts) box->appendText(text);
  return box;
}

// A vertical box of the given boxes.
TextBox* stack(std::initializer_list<TextBox*> boxes) {
  auto* box = new TextBox(nullptr, TextBox::Vertical);
  for (TextBox* child : boxes) box->append(child);
  return box;
}

// A horizontal box holding the given boxes.
TextBox* line(std::initializer_list<TextBox*> boxes) {
  auto* box = new TextBox;
  for (TextBox* child : boxes) box->append(child);
  return box;
}

// As a row printer builds a row: element leaves with " " leaves between, then brackets.
TextBox* row(const std::vector<const char*>& elements) {
  auto* box = new TextBox;
  for (const char* element : elements) {
    if (box->childCount() > 0) box->appendText(" ");
    box->appendText(element);
  }
  return &addBrackets(*box);
}

// As a matrix printer builds a stack of rows: columns first, then brackets.
TextBox* matrix(std::initializer_list<TextBox*> rows) {
  return &addBrackets(rowsToColumns(*line({stack(rows)})));
}

TextBox* bracketed(TextBox* box) { return &addBrackets(*box); }

struct LayoutCase {
  const char* name;
  TextBox* (*build)();
  const char* expected;
};

const LayoutCase kLayoutCases[] = {
    {"one line takes angle brackets",
     [] {
       return row({"1", "2", "3"});
     },
     "<1 2 3>\n"},
    {"height 1", [] { return bracketed(line({leaves({"7"})})); }, "<7>\n"},
    {"height 2",
     [] {
       return bracketed(line({leaves({"1", "2"})}));
     },
     "/1\\\n\\2/\n"},
    {"height 3",
     [] {
       return bracketed(line({leaves({"1", "2", "3"})}));
     },
     "/1\\\n|2|\n\\3/\n"},
    {"height 4",
     [] {
       return bracketed(line({leaves({"1", "2", "3", "4"})}));
     },
     "/1\\\n|2|\n|3|\n\\4/\n"},
    {"no children", [] { return bracketed(new TextBox); }, ""},
    {"brackets follow the first child",
     [] {
       TextBox* box = line({leaves({"1"}), leaves({" "}), leaves({"a", "b", "c"})});
       return bracketed(box);
     },
     "   a \n<1 b>\n   c \n"},
    {"rows into centred columns",
     [] {
       return matrix({row({"1", "-2", "3"}), row({"10", "5", "-6"})});
     },
     "/ 1 -2  3\\\n\\10  5 -6/\n"},
    {"a single row stays a row",
     [] {
       return matrix({row({"1", "-2", "3"})});
     },
     "<1 -2 3>\n"},
    {"one-element rows make one column",
     [] {
       return matrix({row({"1"}), row({"22"}), row({"3"})});
     },
     "/ 1\\\n|22|\n\\ 3/\n"},
    {"a row of bracketed columns",
     [] {
       TextBox* left = bracketed(line({leaves({"1", "2"})}));
       TextBox* right = bracketed(line({leaves({"33", "4"})}));
       return bracketed(line({left, leaves({" "}), right}));
     },
     "//1\\ /33\\\\\n\\\\2/ \\ 4//\n"},
};

TEST(Brackets, RenderedLayouts) {
  for (const LayoutCase& c : kLayoutCases) {
    const std::unique_ptr<TextBox> box(c.build());
    EXPECT_EQ(rendered(*box), c.expected) << c.name;
  }
}

TEST(Brackets, AddBracketsLeavesAChildlessBoxAlone) {
  for (const BracketGlyphs glyphs : {BracketGlyphs::Ascii, BracketGlyphs::Unicode}) {
    TextBox box;
    EXPECT_EQ(&addBrackets(box, glyphs), &box);
    EXPECT_EQ(box.childCount(), 0);
  }
}

// Unicode's pieces take the places of the ASCII ones: angle brackets around one line, the
// parenthesis hooks and extensions around more.
TEST(Brackets, UnicodeGlyphs) {
  const struct {
    std::initializer_list<const char*> texts;
    const char* ascii;
    const char* unicode;
  } cases[] = {
      {{"7"}, "<7>\n", "⟨7⟩\n"},
      {{"1", "2"}, "/1\\\n\\2/\n", "⎛1⎞\n⎝2⎠\n"},
      {{"1", "2", "3"}, "/1\\\n|2|\n\\3/\n", "⎛1⎞\n⎜2⎟\n⎝3⎠\n"},
      {{"1", "2", "3", "4"}, "/1\\\n|2|\n|3|\n\\4/\n", "⎛1⎞\n⎜2⎟\n⎜3⎟\n⎝4⎠\n"},
  };
  for (const auto& c : cases) {
    TextBox ascii, unicode;
    addBrackets(ascii.append(leaves(c.texts)), BracketGlyphs::Ascii);
    addBrackets(unicode.append(leaves(c.texts)), BracketGlyphs::Unicode);
    EXPECT_EQ(rendered(ascii), c.ascii);
    EXPECT_EQ(rendered(unicode), c.unicode);
    EXPECT_EQ(unicode.measure(), 3u);  // one column a piece
  }
}

TEST(Brackets, AddBracketsKeepsTheHeightSetByATallestFirstChild) {
  for (std::size_t height = 1; height <= 6; ++height) {
    TextBox box;
    auto* column = new TextBox(nullptr, TextBox::Vertical);
    for (std::size_t i = 0; i < height; ++i) column->appendText("x");
    box.append(column).appendText(" ").appendText("y");
    const std::size_t width = box.measure();

    addBrackets(box);
    EXPECT_EQ(heightOf(box), height);
    EXPECT_EQ(box.measure(), width + 2);  // one character on either side
    EXPECT_EQ(box.childCount(), 5);
  }
}

TEST(Brackets, SingleRowStackRendersAsTheRowItself) {
  const std::vector<std::vector<const char*>> rows = {{"1"}, {"1", "-2", "3"}, {"abc", "d", "ef", "g"}};
  for (const auto& elements : rows) {
    const std::unique_ptr<TextBox> plain(row(elements));
    const std::unique_ptr<TextBox> rebuilt(matrix({row(elements)}));
    EXPECT_EQ(rendered(*rebuilt), rendered(*plain)) << elements.size() << " elements";
  }
}

TEST(Brackets, RowsToColumnsMovesElementsIntoColumns) {
  TextBox* first = row({"1", "-2", "3"});
  TextBox* second = row({"10", "5", "-6"});
  // A bracketed row holds bracket, element, " ", element, " ", element, bracket.
  const std::vector<TextBox*> a = childrenOf(*first);
  const std::vector<TextBox*> b = childrenOf(*second);
  TextBox box;
  box.append(stack({first, second}));

  EXPECT_EQ(&rowsToColumns(box), &box);
  const std::vector<TextBox*> columns = childrenOf(box);
  ASSERT_EQ(columns.size(), 5u);
  for (std::size_t j = 0; j < 3; ++j) {
    EXPECT_EQ(childrenOf(*columns[2 * j]), (std::vector<TextBox*>{a[2 * j + 1], b[2 * j + 1]}))
        << "column " << j;
    EXPECT_EQ(columns[2 * j]->flags(), TextBox::Vertical);
  }
  EXPECT_EQ(rendered(*columns[1]), " \n");
  EXPECT_EQ(rendered(*columns[3]), " \n");
}

// Shapes that rowsToColumns must not touch.
struct UnchangedCase {
  const char* name;
  TextBox* (*build)();
};

const UnchangedCase kUnchangedCases[] = {
    {"two children",
     [] {
       return line({stack({row({"1", "2"})}), leaves({"x"})});
     }},
    {"a vertical box",
     [] {
       auto* box = new TextBox(nullptr, TextBox::Vertical);
       return &box->append(stack({row({"1", "2"}), row({"3", "4"})}));
     }},
    {"a first row of two children",
     [] {
       auto* pair = new TextBox;
       pair->appendText("1").appendText("2");
       return line({stack({pair, row({"3", "4"})})});
     }},
    {"a stack without rows", [] { return line({new TextBox(nullptr, TextBox::Vertical)}); }},
};

TEST(Brackets, RowsToColumnsLeavesOtherShapesAlone) {
  for (const UnchangedCase& c : kUnchangedCases) {
    const std::unique_ptr<TextBox> box(c.build());
    const std::string before = rendered(*box);
    const std::vector<TextBox*> children = childrenOf(*box);

    EXPECT_EQ(&rowsToColumns(*box), box.get()) << c.name;
    EXPECT_EQ(childrenOf(*box), children) << c.name;
    EXPECT_EQ(rendered(*box), before) << c.name;
  }
}

}  // namespace
