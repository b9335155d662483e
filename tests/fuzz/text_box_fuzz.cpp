// Builds TextBox trees from the input, the way the printers do and in shapes they never make,
// and checks every rendering: H lines, each ended by '\n', the NUL after them, nothing written
// past it; each line W columns wide by an independent table of widths (unicode_widths.h)
// wherever the table knows all its characters; a buffer one byte short gets only the NUL; a
// zero-size buffer gets nothing. Every text, of ASCII, of any code point, of emoji pieces, of
// control characters and raw bytes, must be refused exactly when it is no valid UTF-8 or holds
// a control character, and a text the table knows measures as the table says. The input's
// first bytes are also taken as one text. The table leaves out the pieces of emoji sequences
// (their width is that of the cluster), so their widths are checked by the unit tests of
// text_width, not here.
//
// The input drives a stack machine: each byte is an operation on a stack of finished boxes.

#include <ordavine/textlayout/brackets.h>
#include <ordavine/textlayout/text_box.h>

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "unicode_widths.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace ordavine;

namespace {

// Bounds that keep one input cheap. Building stops once kMaxBoxes boxes have been made, the
// leaves of brackets included; a tree is never taller than its number of boxes, so the last
// operation adds at most a few times that many. The scratch buffers of a render add up to depth
// times area.
constexpr std::size_t kMaxBoxes = 1000;
constexpr std::size_t kMaxStack = 64;
constexpr std::size_t kMaxScratch = std::size_t{1} << 22;

void appendUtf8(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c == 0 ? 'x' : c);
    return;
  }
  const int length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
  constexpr unsigned char kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
  text += static_cast<char>(kLead[length] | (c >> (6 * (length - 1))));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | ((c >> (6 * i)) & 0x3F));
}

// Whether a box takes text, by a check of this file's own: every character one of the
// well-formed byte sequences of the Unicode standard (its table 3-7, a row for each range of
// first bytes), and none a control character (C0, DEL, C1). Gives the code points it found.
bool acceptable(std::string_view text, std::vector<char32_t>* codePoints = nullptr) {
  struct Row {
    unsigned char first, last;            // of the first byte
    unsigned char secondLow, secondHigh;  // the second byte's range; the others are 80..BF
    std::size_t length;
  };
  static constexpr Row rows[] = {
      {0x20, 0x7E, 0, 0, 1},       {0xC2, 0xC2, 0xA0, 0xBF, 2}, {0xC3, 0xDF, 0x80, 0xBF, 2},
      {0xE0, 0xE0, 0xA0, 0xBF, 3}, {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
      {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4}, {0xF1, 0xF3, 0x80, 0xBF, 4},
      {0xF4, 0xF4, 0x80, 0x8F, 4},
  };
  constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const Row* row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const Row& r) { return byte(i) >= r.first && byte(i) <= r.last; });
    if (row == std::end(rows) || i + row->length > text.size()) return false;
    char32_t c = byte(i) & kLeadBits[row->length];
    for (std::size_t k = 1; k < row->length; ++k) {
      const unsigned char low = k == 1 ? row->secondLow : 0x80;
      const unsigned char high = k == 1 ? row->secondHigh : 0xBF;
      if (byte(i + k) < low || byte(i + k) > high) return false;
      c = (c << 6) | (byte(i + k) & 0x3Fu);
    }
    if (codePoints != nullptr) codePoints->push_back(c);
    i += row->length;
  }
  return true;
}

// The columns of an acceptable text by the table, where it knows every code point of it: the
// sum of theirs, for the table leaves out every code point that joins others into a cluster of
// another width (an emoji sequence's pieces, the jamo that join a Hangul block).
std::optional<std::size_t> tableWidth(std::string_view text) {
  std::vector<char32_t> codePoints;
  if (!acceptable(text, &codePoints)) return std::nullopt;
  std::size_t width = 0;
  for (const char32_t c : codePoints) {
    const WidthRange* range = std::lower_bound(std::begin(kWidthRanges), std::end(kWidthRanges), c,
                                               [](const WidthRange& r, char32_t x) { return r.last < x; });
    if (range == std::end(kWidthRanges) || range->first > c) return std::nullopt;
    width += range->width;
  }
  return width;
}

// make() builds a box from text, or throws std::invalid_argument: it must throw exactly when
// the text is not acceptable, and a box it makes measures the table's width where the table
// knows it. Gives the box, or null when refused.
template <class Make>
std::unique_ptr<TextBox> refusedOrMade(const std::string& text, Make make) {
  std::unique_ptr<TextBox> box;
  try {
    box = make();
  } catch (const std::invalid_argument&) {
    check(!acceptable(text));
    return nullptr;
  }
  check(acceptable(text));
  std::size_t height = 0;
  const std::size_t width = box->measure(&height);
  check(height == 1 && width <= text.size());
  if (const std::optional<std::size_t> expected = tableWidth(text)) check(width == *expected);
  return box;
}

struct Built {
  std::unique_ptr<TextBox> box;
  std::size_t depth;
};

class TreeBuilder {
public:
  explicit TreeBuilder(FuzzInput& input) : input_(input) {}

  // Runs the operations until the input ends; returns every finished box in one line box.
  Built build() {
    while (!input_.empty() && boxes_ < kMaxBoxes) step();
    auto line = std::make_unique<TextBox>(nullptr, input_.byte() & 7u);
    std::size_t depth = 0;
    for (Built& item : stack_) {
      depth = std::max(depth, item.depth);
      line->append(item.box.release());
    }
    return {std::move(line), depth + 1};
  }

private:
  void step() {
    switch (input_.byte() % 9) {
      case 0:
        if (std::unique_ptr<TextBox> made = leaf()) push(std::move(made), 1);
        break;
      case 1:
        push(std::make_unique<TextBox>(nullptr, input_.byte()), 1);
        break;
      case 2: {  // a box with a text, holding the top few boxes
        const std::string boxText = text();
        const unsigned flags = input_.byte();
        const std::uint8_t count = input_.byte();
        if (std::unique_ptr<TextBox> box =
                refusedOrMade(boxText, [&] { return std::make_unique<TextBox>(boxText.c_str(), flags); }))
          group(std::move(box), count);
        break;
      }
      case 3:  // prepend the top onto the box below it
        if (stack_.size() >= 2) {
          Built top = pop();
          Built& below = stack_.back();
          below.box->prepend(top.box.release());
          below.depth = std::max(below.depth, top.depth + 1);
        }
        break;
      case 4:
        if (!stack_.empty()) bracket(*stack_.back().box);
        break;
      case 5:
        if (!stack_.empty()) toColumns(*stack_.back().box);
        break;
      case 6:  // the row printer: elements one space apart, bracketed
        row(input_.byte());
        break;
      case 7:  // the column printer: a stack of the elements, as a grid when asked, bracketed
        column(input_.byte());
        break;
      case 8:  // take the first child of the top off as a box of its own
        if (!stack_.empty() && stack_.back().box->childCount() > 0)
          push(std::unique_ptr<TextBox>(stack_.back().box->takeFirst()), stack_.back().depth);
        break;
    }
  }

  // Texts of every kind a caller may pass: printable ASCII; code points whose width the table
  // knows; any code point at all (surrogates, unassigned and private ones included); the
  // pieces of emoji sequences (joiners, U+FE0F, skin tones, regional indicators, keycaps);
  // control characters and raw bytes, most of them no valid UTF-8. NUL, which would end the
  // text early, becomes 'x'. A text a box refuses is checked for being one it should refuse.
  std::string text() {
    static constexpr char32_t kEmojiPieces[] = {0x200D,  0xFE0F, 0x1F3FB, 0x1F3FF, 0x1F1E6, 0x1F1FF, 0x1F600,
                                                0x1F468, 0x2764, 0x20E3,  '1',     '#',     0x1F44D, 0x1F9D1};
    std::string text;
    for (std::size_t length = input_.byte() % 24; length > 0; --length) {
      const std::uint8_t b = input_.byte();
      if (b < 0x80) {
        text += b == 0 ? 'x' : static_cast<char>(b);
      } else if (b < 0xC0) {
        const WidthRange& range = kWidthRanges[input_.integer<std::uint16_t>() % std::size(kWidthRanges)];
        appendUtf8(text, range.first + input_.integer<std::uint16_t>() % (range.last - range.first + 1));
      } else if (b < 0xD0) {
        appendUtf8(text, input_.integer<std::uint32_t>() % 0x110000);
      } else if (b < 0xF0) {
        appendUtf8(text, kEmojiPieces[b % std::size(kEmojiPieces)]);
      } else {
        const std::uint8_t raw = input_.byte();
        text += static_cast<char>(raw == 0 ? 0xFF : raw);
      }
    }
    return text;
  }

  // A leaf of text(), or none when the box refuses the text.
  std::unique_ptr<TextBox> leaf() {
    const std::string leafText = text();
    return refusedOrMade(leafText, [&] { return std::make_unique<TextBox>(leafText.c_str()); });
  }

  void push(std::unique_ptr<TextBox> box, std::size_t depth) {
    ++boxes_;
    if (stack_.size() == kMaxStack) return;  // dropped: destroyed with its subtree
    stack_.push_back({std::move(box), depth});
  }

  // addBrackets, counting what it adds: two columns of one leaf per line of the first child.
  // A bracket column taken off as a box of its own is as tall as what it brackets, and a stack
  // of such columns taller still: left out of the count, they let a short input build millions
  // of boxes.
  TextBox& bracket(TextBox& box) {
    const std::ptrdiff_t before = box.childCount();
    addBrackets(box);
    if (box.childCount() > before) boxes_ += 2 + 2 * static_cast<std::size_t>(box.firstChild()->childCount());
    return box;
  }

  // rowsToColumns, counting the columns and separators it may add.
  TextBox& toColumns(TextBox& box) {
    rowsToColumns(box);
    boxes_ += static_cast<std::size_t>(box.childCount());
    return box;
  }

  Built pop() {
    Built top = std::move(stack_.back());
    stack_.pop_back();
    return top;
  }

  // Moves up to count boxes off the stack into box, bottom-most first.
  std::size_t takeInto(TextBox& box, std::size_t count) {
    count = std::min(count, stack_.size());
    std::size_t depth = 0;
    for (auto it = stack_.end() - static_cast<std::ptrdiff_t>(count); it != stack_.end(); ++it) {
      depth = std::max(depth, it->depth);
      box.append(it->box.release());
    }
    stack_.resize(stack_.size() - count);
    return depth;
  }

  void group(std::unique_ptr<TextBox> box, std::size_t count) {
    const std::size_t depth = takeInto(*box, count % 8);
    push(std::move(box), depth + 1);
  }

  void row(std::size_t count) {
    auto box = std::make_unique<TextBox>();
    count = std::min<std::size_t>(count % 6 + 1, stack_.size());
    std::size_t depth = 0;
    for (auto it = stack_.end() - static_cast<std::ptrdiff_t>(count); it != stack_.end(); ++it) {
      if (box->childCount() > 0) {
        box->appendText(" ");
        ++boxes_;
      }
      depth = std::max(depth, it->depth);
      box->append(it->box.release());
    }
    stack_.resize(stack_.size() - count);
    push(std::unique_ptr<TextBox>(&bracket(*box.release())), depth + 2);
  }

  void column(std::uint8_t choice) {
    auto stack = std::make_unique<TextBox>(nullptr, TextBox::Vertical);
    const std::size_t depth = takeInto(*stack, choice % 6 + 1);
    auto box = std::make_unique<TextBox>();
    box->append(stack.release());
    ++boxes_;
    if ((choice & 0x80) != 0) toColumns(*box);
    push(std::unique_ptr<TextBox>(&bracket(*box.release())), depth + 3);
  }

  FuzzInput& input_;
  std::vector<Built> stack_;
  std::size_t boxes_ = 0;
};

void checkRendering(const TextBox& box, std::size_t depth) {
  std::size_t height = 0;
  const std::size_t width = box.measure(&height);
  const std::size_t stride = width + 1;
  if (height != 0 && stride > kMaxScratch / depth / height) {
    // Too large to render here; refusing it must still leave all but the NUL alone.
    char small[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
    check(box.render(small, sizeof small) == 0 && small[0] == '\0' && small[7] == '#');
    return;
  }
  const std::size_t total = box.renderLength();
  constexpr std::size_t kGuard = 32;
  std::vector<char> buffer(total + 1 + kGuard, '#');

  check(box.render(buffer.data(), total + 1) == total);
  // height lines of width columns, each ended by its line feed (texts hold none).
  const std::string_view rendering(buffer.data(), total);
  std::size_t lines = 0;
  for (std::size_t start = 0; start < total; ++lines) {
    const std::size_t end = rendering.find('\n', start);
    check(end != std::string_view::npos);
    // Where the table knows every character of the line. (Elsewhere texts of two boxes side by
    // side may join into one cluster, a flag of two regional indicators say, of another width.)
    if (const std::optional<std::size_t> known = tableWidth(rendering.substr(start, end - start)))
      check(*known == width);
    start = end + 1;
  }
  check(lines == height);
  check(buffer[total] == '\0');
  check(std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(total) + 1, buffer.end(),
                    [](char c) { return c == '#'; }));

  // Rendering again gives the same bytes: the tree is unchanged.
  std::vector<char> again(total + 1, '@');
  check(box.render(again.data(), again.size()) == total);
  check(std::equal(again.begin(), again.end(), buffer.begin()));

  // One byte short: only the NUL (or, for an empty layout, a buffer of no bytes: nothing).
  std::vector<char> shortBuffer(total + 1 + kGuard, '#');
  check(box.render(shortBuffer.data(), total) == 0);
  const std::size_t touched = total > 0 ? 1 : 0;
  check(total == 0 || shortBuffer[0] == '\0');
  check(std::all_of(shortBuffer.begin() + static_cast<std::ptrdiff_t>(touched), shortBuffer.end(),
                    [](char c) { return c == '#'; }));
}

// The input's first bytes as one text, up to a NUL: a box is made from it exactly when it is
// acceptable, and then measures as the table says where it knows the text.
void checkRawText(const std::uint8_t* data, std::size_t size) {
  const std::size_t length = std::find(data, data + std::min<std::size_t>(size, 64), 0) - data;
  const std::string text(reinterpret_cast<const char*>(data), length);
  refusedOrMade(text, [&] { return std::make_unique<TextBox>(text.c_str()); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkRawText(data, size);
  FuzzInput input(data, size);
  const Built line = TreeBuilder(input).build();
  checkRendering(*line.box, line.depth);
  return 0;
}
