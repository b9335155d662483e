// Builds TextBox trees from the input, the way the printers do and in shapes they never make,
// and checks every rendering: H lines of exactly the measured width of W columns, each ended
// by '\n', the NUL after them, nothing written past it; a buffer one byte short gets only the
// NUL; a zero-size buffer gets nothing. The input's first bytes, taken as one text, check which
// texts a box refuses.
//
// The input drives a stack machine: each byte is an operation on a stack of finished boxes.

#include <ordavine/textlayout/brackets.h>
#include <ordavine/textlayout/text_box.h>
#include <ordavine/textlayout/text_width.h>

#include "fuzz_input.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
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

// Aborts, naming the line of the check that failed, so that a finding says what it broke.
void check(bool condition, unsigned line = __builtin_LINE()) {
  if (condition) return;
  std::fprintf(stderr, "check failed: %s:%u\n", __FILE__, line);
  std::abort();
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
        push(leaf(), 1);
        break;
      case 1:
        push(std::make_unique<TextBox>(nullptr, input_.byte()), 1);
        break;
      case 2: {  // a box with a text, holding the top few boxes
        const std::string boxText = text();
        const unsigned flags = input_.byte();
        group(std::make_unique<TextBox>(boxText.c_str(), flags), input_.byte());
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

  // Any bytes but NUL, which would end the text early, and the line feed, so that a line feed
  // in the rendering can only be a line's end.
  // Printable ASCII, and characters of UTF-8 of no, one and two columns; control characters,
  // which a box refuses, become 'x'.
  std::string text() {
    static constexpr const char* kOthers[] = {"\xC3\xA9", "\xE2\x86\x92", "\xE6\xBC\xA2", "\xCC\x81"};
    std::string text;
    for (std::size_t length = input_.byte() % 24; length > 0; --length) {
      const std::uint8_t b = input_.byte();
      if (b >= 0x80)
        text += kOthers[b % 4];
      else
        text += b < 0x20 || b == 0x7F ? 'x' : static_cast<char>(b);
    }
    return text;
  }

  std::unique_ptr<TextBox> leaf() { return std::make_unique<TextBox>(text().c_str()); }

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
    check(end != std::string_view::npos && displayWidth(rendering.substr(start, end - start)) == width);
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

// Whether a box takes text, by a check of this file's own: every character one of the
// well-formed byte sequences of the Unicode standard (its table 3-7, a row for each range of
// first bytes), and none a control character (C0, DEL, C1).
bool acceptable(std::string_view text) {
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
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const Row* row = std::find_if(std::begin(rows), std::end(rows),
                                  [&](const Row& r) { return byte(i) >= r.first && byte(i) <= r.last; });
    if (row == std::end(rows) || i + row->length > text.size()) return false;
    for (std::size_t k = 1; k < row->length; ++k) {
      const unsigned char low = k == 1 ? row->secondLow : 0x80;
      const unsigned char high = k == 1 ? row->secondHigh : 0xBF;
      if (byte(i + k) < low || byte(i + k) > high) return false;
    }
    i += row->length;
  }
  return true;
}

// The input's first bytes as one text, up to a NUL: a box is made from it exactly when it is
// acceptable, and then measures no wider than its bytes.
void checkRawText(const std::uint8_t* data, std::size_t size) {
  const std::size_t length = std::find(data, data + std::min<std::size_t>(size, 64), 0) - data;
  const std::string text(reinterpret_cast<const char*>(data), length);
  bool taken = false;
  try {
    const TextBox leaf(text.c_str());
    taken = true;
    check(leaf.measure() <= text.size());
  } catch (const std::invalid_argument&) {
  }
  check(taken == acceptable(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkRawText(data, size);
  FuzzInput input(data, size);
  const Built line = TreeBuilder(input).build();
  checkRendering(*line.box, line.depth);
  return 0;
}
