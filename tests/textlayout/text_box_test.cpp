#include <ordavine/textlayout/child_box.h>
#include <ordavine/textlayout/layout_arena.h>
#include <ordavine/textlayout/text_box.h>
#include <ordavine/textlayout/text_width.h>

#include "support/allocation_counter.h"
#include "support/render.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using namespace ordavine;

static_assert(!std::is_copy_constructible_v<TextBox>);
static_assert(!std::is_copy_assignable_v<TextBox>);

namespace {

constexpr unsigned kBufferSize = 4096;

TextBox* stackOf(std::initializer_list<const char*> texts, unsigned flags = TextBox::Vertical) {
  auto* box = new TextBox(nullptr, flags);
  for (const char* text : texts) box->appendText(text);
  return box;
}

struct Size {
  std::size_t width;
  std::size_t height;
  bool operator==(const Size&) const = default;
};

Size sizeOf(const TextBox& box) {
  Size size{0, 0};
  size.width = box.measure(&size.height);
  return size;
}

// A horizontal box of the leaf "ab" and a vertical box of x, yyy and zz.
void buildAbyyy(TextBox& line) { line.appendText("ab").append(stackOf({"x", "yyy", "zz"})); }

TEST(TextBoxRender, HorizontalBoxCentresAShortLeafBesideAStack) {
  TextBox line;
  buildAbyyy(line);
  EXPECT_EQ(sizeOf(line), (Size{5, 3}));
  EXPECT_EQ(rendered(line),
            "   x \n"
            "abyyy\n"
            "   zz\n");
}

TEST(TextBoxRender, VerticalBoxPutsItsTextFirst) {
  TextBox box("title", TextBox::Vertical);
  box.appendText("a").appendText("bcdefg");
  EXPECT_EQ(sizeOf(box), (Size{6, 3}));
  EXPECT_EQ(rendered(box),
            " title\n"
            "   a  \n"
            "bcdefg\n");
}

TEST(TextBoxRender, HorizontalBoxPutsItsTextFirst) {
  TextBox box("ab");
  box.append(stackOf({"x", "y", "z"}));
  EXPECT_EQ(rendered(box),
            "  x\n"
            "aby\n"
            "  z\n");
}

TEST(TextBoxRender, OneLineItemBesideTwoLinesGoesOnTheLowerLine) {
  TextBox line;
  line.append(stackOf({"1", "2"})).appendText("+");
  EXPECT_EQ(rendered(line),
            "1 \n"
            "2+\n");
}

TEST(TextBoxRender, EmptyBoxFitsAOneByteBuffer) {
  TextBox box;
  EXPECT_EQ(sizeOf(box), (Size{0, 0}));
  char buffer = '#';
  EXPECT_EQ(box.render(&buffer, 1), 0u);
  EXPECT_EQ(buffer, '\0');
  buffer = '#';
  EXPECT_EQ(box.render(&buffer, 0), 0u);  // no room even for the NUL: nothing is written
  EXPECT_EQ(buffer, '#');
}

TEST(TextBoxRender, ChildrenOfNoSizeMeasureNothing) {
  TextBox box(nullptr, TextBox::Vertical);
  box.append(new TextBox).append(new TextBox);
  EXPECT_EQ(sizeOf(box), (Size{0, 0}));
  EXPECT_EQ(rendered(box), "");
}

TEST(TextBoxRender, EmptyTextIsOneEmptyLine) {
  TextBox leaf("");
  EXPECT_EQ(sizeOf(leaf), (Size{0, 1}));
  EXPECT_EQ(rendered(leaf), "\n");
}

TEST(TextBoxRender, LeafIgnoresItsFlags) {
  for (unsigned flags = 0; flags < 8; ++flags) {
    TextBox leaf("abc", flags);
    EXPECT_EQ(rendered(leaf), "abc\n") << "flags " << flags;
  }
}

// The alignment of a box places its own items across its stacking direction.
struct AlignmentCase {
  unsigned align;
  const char* vertical;    // "abcd" over "x"
  const char* horizontal;  // a stack of 1, 2, 3 beside "+"
};

const AlignmentCase kAlignmentCases[] = {
    {TextBox::AlignCentre, "abcd\n  x \n", "1 \n2+\n3 \n"},
    {TextBox::AlignStart, "abcd\nx   \n", "1+\n2 \n3 \n"},
    {TextBox::AlignEnd, "abcd\n   x\n", "1 \n2 \n3+\n"},
    {TextBox::AlignMask, "abcd\nx   \n", "1+\n2 \n3 \n"},  // both bits: as AlignStart
};

TEST(TextBoxRender, AlignmentInBothDirections) {
  for (const AlignmentCase& c : kAlignmentCases) {
    TextBox column(nullptr, TextBox::Vertical | c.align);
    column.appendText("abcd").appendText("x");
    EXPECT_EQ(rendered(column), c.vertical) << "align " << c.align;

    TextBox line(nullptr, c.align);
    line.append(stackOf({"1", "2", "3"})).appendText("+");
    EXPECT_EQ(rendered(line), c.horizontal) << "align " << c.align;
  }
}

TEST(TextBoxAlign, OffsetsBySpareSpace) {
  struct Case {
    unsigned flags;
    std::size_t available, extent, offset;
  };
  const Case cases[] = {
      {TextBox::AlignCentre, 4, 1, 2},  // odd spare: the extra cell goes first
      {TextBox::AlignCentre, 5, 1, 2},
      {TextBox::AlignCentre, 3, 3, 0},
      {TextBox::AlignStart, 4, 1, 0},
      {TextBox::AlignEnd, 4, 1, 3},
      {TextBox::AlignMask, 4, 1, 0},
      {TextBox::Vertical | TextBox::AlignEnd, 7, 2, 5},  // other bits do not matter
      {8 | TextBox::AlignCentre, 2, 1, 1},
      {TextBox::AlignCentre, 1, 4, 0},  // an item larger than the space starts at its start
      {TextBox::AlignEnd, 1, 4, 0},
      {TextBox::AlignCentre, SIZE_MAX, 0, SIZE_MAX / 2 + 1},  // no overflow rounding up
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextBox(nullptr, c.flags).alignOffset(c.available, c.extent), c.offset)
        << "flags " << c.flags << ", " << c.extent << " in " << c.available;
  }
}

TEST(TextBoxChildren, PrependOnEmptyIsAppend) {
  auto* leaf = new TextBox("a");
  TextBox prepended;
  EXPECT_EQ(&prepended.prepend(leaf), &prepended);
  ASSERT_EQ(prepended.childCount(), 1);
  EXPECT_EQ(prepended.firstChild(), leaf);

  TextBox appended;
  appended.append(new TextBox("a"));
  EXPECT_EQ(rendered(prepended), rendered(appended));
}

TEST(TextBoxChildren, AppendPrependAndTakeFirstKeepOrder) {
  auto* zero = new TextBox("0");
  auto* one = new TextBox("1");
  auto* two = new TextBox("2");
  auto* three = new TextBox("3");
  TextBox box;
  EXPECT_EQ(&box.append(one).append(two).append(three).prepend(zero), &box);

  auto children = [&box] {
    std::vector<void*> items;
    for (PtrListIterator it(box.children()); it.valid(); it.next()) items.push_back(it.item());
    return items;
  };
  EXPECT_EQ(children(), (std::vector<void*>{zero, one, two, three}));
  EXPECT_EQ(rendered(box), "0123\n");

  TextBox* taken = box.takeFirst();
  EXPECT_EQ(taken, zero);
  EXPECT_EQ(box.childCount(), 3);
  EXPECT_EQ(children(), (std::vector<void*>{one, two, three}));
  delete taken;  // the caller owns what it takes
}

TEST(TextBoxRender, StaysWithinTheGivenSize) {
  TextBox line;
  buildAbyyy(line);
  constexpr unsigned kNeeded = 3 * (5 + 1) + 1;
  constexpr unsigned kGuard = 16;
  const std::string expected = "   x \nabyyy\n   zz\n";

  std::vector<char> buffer(kNeeded + kGuard, '#');
  EXPECT_EQ(line.render(buffer.data(), kNeeded), 18u);
  EXPECT_EQ(std::string(buffer.data()), expected);
  EXPECT_EQ(std::string(buffer.begin() + kNeeded, buffer.end()), std::string(kGuard, '#'));

  // One byte short: only the NUL at the start is written.
  std::vector<char> shortBuffer(kNeeded + kGuard, '#');
  EXPECT_EQ(line.render(shortBuffer.data(), kNeeded - 1), 0u);
  EXPECT_EQ(shortBuffer[0], '\0');
  EXPECT_EQ(std::string(shortBuffer.begin() + 1, shortBuffer.end()), std::string(kNeeded + kGuard - 1, '#'));
}

// 65,535 characters over 65,535 one-character lines: 65,535 wide and 65,536 high, an area of
// 2^32 + 65,536 bytes, which wraps to 65,536 in 32 bits. The layout is refused and nothing but
// the NUL is written.
TEST(TextBoxRender, LayoutLargerThanAnyBufferIsRefusedWithoutWrapping) {
  constexpr std::size_t kSide = 65535;
  TextBox stack(nullptr, TextBox::Vertical);
  stack.appendText(std::string(kSide, 'w').c_str());
  for (std::size_t i = 0; i < kSide; ++i) stack.appendText("x");
  EXPECT_EQ(sizeOf(stack), (Size{kSide, kSide + 1}));

  constexpr std::size_t kSize = 200000;
  constexpr std::size_t kGuard = 16;
  std::vector<char> buffer(kSize + kGuard, '#');
  EXPECT_EQ(stack.render(buffer.data(), kSize), 0u);
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(std::string(buffer.begin() + 1, buffer.end()), std::string(kSize + kGuard - 1, '#'));
}

TEST(TextBoxRender, RepeatsExactlyAndLeavesTheTreeAlone) {
  TextBox line;
  buildAbyyy(line);
  TextBox* first = line.firstChild();

  std::vector<char> once(kBufferSize, 'a');
  std::vector<char> twice(kBufferSize, 'b');  // different leftovers must not show through
  const std::size_t length = line.render(once.data(), kBufferSize);
  EXPECT_EQ(line.render(twice.data(), kBufferSize), length);
  EXPECT_EQ(std::string(once.data(), length + 1), std::string(twice.data(), length + 1));

  EXPECT_EQ(line.childCount(), 2);
  EXPECT_EQ(line.firstChild(), first);
  EXPECT_EQ(sizeOf(line), (Size{5, 3}));
}

TEST(TextBoxMemory, DestructionFreesEveryBoxTextAndNodeOnce) {
  const AllocationScope scope;
  {
    TextBox line;      // automatic: its own storage is not counted
    buildAbyyy(line);  // 4 leaves of box + text + list node, 1 stack of box + node
  }
  EXPECT_GT(scope.allocations(), 0u);
  EXPECT_EQ(scope.releases(), scope.allocations());
}

// The boxes, nodes and texts of a tree come from its arena: a line of a thousand leaves takes a
// few chunks, not three blocks a leaf. Where every part is a heap block of its own (sanitizer
// and memcheck builds) they are three a leaf, and the arena's own.
TEST(TextBoxMemory, ATreeTakesItsPartsFromItsArena) {
  constexpr std::size_t kLeaves = 1000;
  const AllocationScope scope;
  {
    TextBox line;
    for (std::size_t i = 0; i < kLeaves; ++i) line.appendText("0.333");
    EXPECT_EQ(line.childCount(), static_cast<std::ptrdiff_t>(kLeaves));
    if (detail::layoutArenaPools())
      EXPECT_LT(scope.allocations(), 16u);
    else
      EXPECT_EQ(scope.allocations(), 3 * kLeaves + 1);
  }
  EXPECT_EQ(scope.releases(), scope.allocations());
}

// When no memory is left for the list node, append and prepend throw and destroy the child, its
// text included, and the box keeps the children it had. The node comes from the box's arena: the
// first one needs the arena made, a later one a new chunk once the current one is full (or,
// where every part is a heap block of its own, a block each time), so a box that has children
// gets children until adding one needs memory.
TEST(TextBoxMemory, AChildWhoseNodeCannotBeMadeIsDestroyed) {
  // Adds a child with the next allocation failing; returns whether that allocation was needed.
  const auto addFailing = [](TextBox& box, bool atFront) {
    const std::ptrdiff_t count = box.childCount();
    const AllocationScope scope;
    auto child = std::make_unique<TextBox>("c");
    failAllocation(1);
    bool threw = false;
    try {
      if (atFront)
        box.prepend(std::move(child));
      else
        box.append(std::move(child));
    } catch (const std::bad_alloc&) {
      threw = true;
    }
    const bool failed = allocationFailed();
    failAllocation(0);
    EXPECT_EQ(threw, failed) << (atFront ? "prepend" : "append");
    if (threw) {
      EXPECT_EQ(box.childCount(), count);
      EXPECT_EQ(scope.releases(), scope.allocations()) << (atFront ? "prepend" : "append") << " leaked";
    }
    return threw;
  };
  for (const bool atFront : {false, true}) {
    TextBox fresh;
    EXPECT_TRUE(addFailing(fresh, atFront));  // its arena cannot be made
    EXPECT_EQ(rendered(fresh), "");

    TextBox grown;
    grown.appendText("x");
    std::size_t added = 0;
    while (added < 1000 && !addFailing(grown, atFront)) ++added;
    EXPECT_LT(added, 1000u) << "no node took memory of its own";
    EXPECT_EQ(grown.childCount(), static_cast<std::ptrdiff_t>(added + 1));
    const std::string children(added, 'c');
    EXPECT_EQ(rendered(grown), (atFront ? children + "x" : "x" + children) + "\n");
  }
}

TEST(TextBoxMemory, TakenChildOutlivesItsFormerParent) {
  const AllocationScope scope;
  TextBox* taken = nullptr;
  {
    TextBox box;
    box.append(stackOf({"a", "b"}));
    taken = box.takeFirst();
  }
  EXPECT_EQ(rendered(*taken), "a\nb\n");
  delete taken;
  EXPECT_EQ(scope.releases(), scope.allocations());
}

// A child made inside the tree comes out as a box of its own, with its subtree, its texts and a
// child of its own: it renders, grows and goes after the tree, and the tree keeps the rest.
TEST(TextBoxMemory, ChildMadeInTheTreeIsTakenOutAsABoxOfItsOwn) {
  const AllocationScope scope;
  std::unique_ptr<TextBox> taken;
  {
    TextBox box;
    box.appendText("x");
    TextBox& made = *box.firstChild();
    made.appendText("a").append(stackOf({"b", "c"}));
    box.appendText("y");
    taken.reset(box.takeFirst());
    EXPECT_EQ(rendered(box), "y\n");
  }
  EXPECT_FALSE(taken->text() == nullptr);
  taken->appendText("d");
  EXPECT_EQ(rendered(*taken), lines({"  b ", "xacd"}));
  taken.reset();
  EXPECT_EQ(scope.releases(), scope.allocations());
}

// A text that is not UTF-8 has no width, nor has a line feed, a tab or any other control
// character, C1 included: a box is not made from such a text, nothing is left allocated, and the
// box appended to keeps what it held. The same in every build, with utf8proc or without.
TEST(TextBoxText, ControlCharactersAndInvalidUtf8AreRefused) {
  const struct {
    const char* text;
    const char* what;
  } refused[] = {
      {"1\n2", "a line feed"},
      {"a\tb", "a tab"},
      {"\r", "a carriage return"},
      {"\x1B[1m", "an escape"},
      {"\x01", "the first C0 control"},
      {"\x7F", "DEL"},
      {"\xC2\x85", "NEL, a C1 control"},
      {"x\xC2\x80", "the first C1 control"},
      {"\xC2\x9Bm", "CSI, a C1 control"},
      {"\xC2\x9F", "the last C1 control"},
      {"ab\xE2\x82", "a sequence cut short"},
      {"\xF0\x9F\x98", "a sequence cut short"},
      {"\xC0\xAF", "an overlong '/'"},
      {"\xE0\x80\xAF", "an overlong '/' of three bytes"},
      {"\xED\xA0\x80", "the first surrogate"},
      {"\xED\xBF\xBF", "the last surrogate"},
      {"\x80", "a continuation byte alone"},
      {"a\xBFz", "a continuation byte alone"},
      {"\xF4\x90\x80\x80", "U+110000"},
      {"\xFF", "a byte that begins nothing"},
  };
  for (const auto& [text, what] : refused) {
    TextBox box;
    box.appendText("kept");
    {
      const AllocationScope scope;
      EXPECT_THROW(box.appendText(text), std::invalid_argument) << what;
      EXPECT_THROW(TextBox leaf(text), std::invalid_argument) << what;
      EXPECT_EQ(scope.releases(), scope.allocations());
    }
    EXPECT_EQ(box.childCount(), 1);
    EXPECT_EQ(rendered(box), "kept\n");
  }
  // The neighbours of what is refused are taken: U+00A0 after the C1 controls, U+D7FF and
  // U+E000 around the surrogates, U+10FFFF.
  for (const char* text : {"\xC2\xA0", "\xED\x9F\xBF", "\xEE\x80\x80", "\xF4\x8F\xBF\xBF", "~"}) {
    EXPECT_NO_THROW(TextBox leaf(text)) << testing::PrintToString(text);
  }
  const struct {
    const char* text;
    const char* message;
  } messages[] = {
      {"12\n34", "a layout text is one line of printable characters: control character 0x0A at byte 2"},
      {"ab\xC2\x85", "a layout text is one line of printable characters: control character U+0085 at byte 2"},
      {"ab\xE2\x82", "a layout text is UTF-8: no character begins at byte 2 (0xE2)"},
      {"\xC3\xA9\x80", "a layout text is UTF-8: no character begins at byte 2 (0x80)"},
  };
  for (const auto& m : messages) {
    try {
      TextBox leaf(m.text);
      ADD_FAILURE() << "taken: " << testing::PrintToString(m.text);
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), m.message);
    }
  }
}

// Widths are columns: "é" is one column of two bytes. A line holds its texts' bytes, each text
// in the columns its width gives it, so lines of one width differ in length.
TEST(TextBoxText, NonAsciiTextsTakeTheirColumns) {
  TextBox leaf("caf\xC3\xA9");
  EXPECT_EQ(sizeOf(leaf), (Size{4, 1}));

  TextBox column(nullptr, TextBox::Vertical);
  column.appendText("\xC2\xBD").appendText("abc");  // ½ over abc
  EXPECT_EQ(rendered(column), lines({" \xC2\xBD ", "abc"}));

  // → beside a stack of ε, ½½ and é, then =é: three texts of other lines share the middle one.
  TextBox line;
  line.appendText("\xE2\x86\x92")
      .append(stackOf({"\xCE\xB5", "\xC2\xBD\xC2\xBD", "\xC3\xA9"}))
      .appendText("=\xC3\xA9");
  EXPECT_EQ(sizeOf(line), (Size{5, 3}));
  const std::string expected =
      lines({"  \xCE\xB5  ", "\xE2\x86\x92\xC2\xBD\xC2\xBD=\xC3\xA9", "  \xC3\xA9  "});
  EXPECT_EQ(line.renderLength(), expected.size());
  EXPECT_EQ(rendered(line), expected);

  // The buffer needed is the bytes, not the columns.
  std::vector<char> buffer(expected.size() + 1, '#');
  EXPECT_EQ(line.render(buffer.data(), buffer.size()), expected.size());
  EXPECT_EQ(line.render(buffer.data(), buffer.size() - 1), 0u);
  EXPECT_EQ(buffer[0], '\0');
}

// A leaf made in a tree keeps its text next to its box in the tree's memory: texts of every
// length, those of combining marks and wide characters among them, come back byte for byte,
// and neighbouring leaves (made before and after, in the same chunk or past its end) keep theirs.
TEST(TextBoxText, LeavesMadeInATreeKeepTheirTexts) {
  const std::string texts[] = {
      "",
      "7",
      "-0.333",
      "e\xCC\x81",                 // e and a combining acute accent
      "\xE6\x97\xA5\xE6\x9C\xAC",  // two wide characters
      std::string(300, 'x'),
      std::string(100000, 'y'),  // longer than a chunk
  };
  for (const std::string& text : texts) {
    TextBox line;
    line.appendText("<").appendText(text.c_str()).appendText(">");
    ASSERT_EQ(line.childCount(), 3);
    PtrListIterator it(line.children());
    EXPECT_STREQ(static_cast<const TextBox*>(it.item())->text(), "<");
    it.next();
    EXPECT_EQ(static_cast<const TextBox*>(it.item())->text(), text);
    EXPECT_EQ(sizeOf(*static_cast<const TextBox*>(it.item())), (Size{displayWidth(text), 1}));
    it.next();
    EXPECT_STREQ(static_cast<const TextBox*>(it.item())->text(), ">");
    EXPECT_EQ(rendered(line), "<" + text + ">\n");
    std::unique_ptr<TextBox> taken(line.takeFirst());
    EXPECT_STREQ(taken->text(), "<");
    EXPECT_EQ(line.firstChild()->text(), text);
  }
}

// A render draws straight into the caller's buffer: it keeps the sizes of the boxes with
// children and the path it walks, lists that grow by doubling, not a buffer as large as its
// output for every box it renders; 300 levels around a text of a megabyte take a few small
// blocks, not 300 megabytes.
TEST(TextBoxMemory, RenderTakesNoBufferPerLevel) {
  constexpr std::size_t kLevels = 300;
  const std::string wide(std::size_t{1} << 20, 'w');
  TextBox root;
  TextBox* level = &root;
  for (std::size_t i = 0; i < kLevels; ++i) {
    auto* inner = new TextBox;
    level->append(inner);
    level = inner;
  }
  level->appendText(wide.c_str());
  std::vector<char> buffer(wide.size() + 2);

  const AllocationScope scope;
  const std::size_t length = root.render(buffer.data(), buffer.size());
  const std::size_t allocations = scope.allocations();
  const std::size_t releases = scope.releases();
  EXPECT_EQ(length, wide.size() + 1);
  EXPECT_LT(allocations, 40u);
  EXPECT_EQ(releases, allocations);
  EXPECT_EQ(std::string(buffer.data()), wide + "\n");
}

// Below the levels that measuring and rendering keep in place, their path grows as the walk goes
// down and shrinks as it comes back up, so a tree's walk takes as much memory as its deepest
// subtree needs, however often it goes down there. Two trees of one size and depth, one with a
// hundred subtrees that reach below those levels and one with two, take the same allocations.
TEST(TextBoxDepth, SubtreesReachingDeepTakeNoMoreMemoryThanOne) {
  constexpr std::size_t kDepth = 48;  // a subtree's levels, beyond the ones kept in place
  constexpr std::size_t kSubtrees = 100;
  constexpr std::size_t kAbove = 70;  // levels above, past those measuring calls itself for
  // Under a chain of `above` boxes, kSubtrees chains ending in an "x", `deep` of them kDepth boxes
  // long and the others one, and boxes that hold an empty box, as many as the chains are short of
  // kDepth boxes: every tree has the same boxes with children and renders the same.
  const auto build = [](TextBox& root, std::size_t above, std::size_t deep) {
    TextBox* hub = &root;
    for (std::size_t i = 0; i < above; ++i) {
      auto* next = new TextBox;
      hub->append(next);
      hub = next;
    }
    for (std::size_t chain = 0; chain < kSubtrees; ++chain) {
      TextBox* level = hub;
      for (std::size_t i = 0; i < (chain < deep ? kDepth : 1); ++i) {
        auto* next = new TextBox;
        level->append(next);
        level = next;
      }
      level->appendText("x");
    }
    for (std::size_t i = (kSubtrees - deep) * (kDepth - 1); i > 0; --i)
      hub->append(&(new TextBox)->append(new TextBox));
  };
  // The allocations of a render of the tree, or of a measure where there are levels above.
  const auto walkAllocations = [&build](std::size_t above, std::size_t deep) {
    TextBox root;
    build(root, above, deep);
    const AllocationScope scope;
    if (above == 0)
      EXPECT_EQ(rendered(root), std::string(kSubtrees, 'x') + "\n");
    else
      EXPECT_EQ(sizeOf(root), (Size{kSubtrees, 1}));
    return scope.allocations();
  };
  EXPECT_EQ(walkAllocations(0, kSubtrees), walkAllocations(0, 2)) << "render";
  EXPECT_EQ(walkAllocations(kAbove, kSubtrees), walkAllocations(kAbove, 2)) << "measure";
}

// Destroying, measuring and rendering do not call themselves once per level: a chain of a
// million boxes, far more than the call stack holds frames for, is handled like any tree,
// whether its boxes are of their own (each with an arena for its one child) or made inside it.
TEST(TextBoxDepth, AChainOfAMillionBoxesIsMeasuredRenderedAndDestroyed) {
  constexpr std::size_t kLevels = 1000000;
  for (const bool madeInside : {false, true}) {
    for (const unsigned flags : {0u, unsigned{TextBox::Vertical}}) {
      const AllocationScope scope;
      auto root = std::make_unique<TextBox>("(", flags);
      TextBox* level = root.get();
      for (std::size_t i = 1; i < kLevels; ++i) {
        if (madeInside) {
          detail::ChildBox inner = detail::makeChild(*level, flags);
          TextBox* next = inner.get();
          detail::attach(*level, std::move(inner));
          level = next;
        } else {
          auto* inner = new TextBox("(", flags);
          level->append(inner);
          level = inner;
        }
      }
      level->appendText(")");
      const bool vertical = flags != 0;
      const std::size_t items = madeInside ? 2 : kLevels + 1;  // the inner boxes have no text
      EXPECT_EQ(sizeOf(*root), vertical ? (Size{1, items}) : (Size{items, 1}));
      {
        const std::string text = rendered(*root);
        if (vertical) {
          ASSERT_EQ(text.size(), 2 * items);
          EXPECT_EQ(text.substr(text.size() - 4), "(\n)\n");
        } else {
          EXPECT_EQ(text, std::string(items - 1, '(') + ")\n");
        }
      }
      root.reset();
      EXPECT_EQ(scope.releases(), scope.allocations());
    }
  }
}

// Every box and text copy is a heap block of its own, so AddressSanitizer sees a write past the
// end of a text copy.
#if defined(__SANITIZE_ADDRESS__)
#define ORDA_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORDA_TEST_ADDRESS_SANITIZER 1
#endif
#endif
#ifdef ORDA_TEST_ADDRESS_SANITIZER
TEST(TextBoxMemoryDeathTest, AWriteOnePastATextCopyIsReported) {
  EXPECT_DEATH(
      {
        const TextBox leaf("abc");
        volatile char* copy = const_cast<char*>(leaf.text());
        copy[4] = 'x';  // "abc" and its NUL take four bytes
      },
      "heap-buffer-overflow");
}
#endif
}  // namespace
