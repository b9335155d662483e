#include "textlayout/render_string.h"

#include "support/render.h"  // lines

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {
TEST(RenderToString, HoldsWhatRenderWrites) {
  TextBox empty;
  EXPECT_EQ(renderToString(empty), "");

  TextBox line;
  line.appendText("ab");
  auto* stack = new TextBox(nullptr, TextBox::Vertical);
  stack->appendText("c").appendText("def");
  line.append(stack);
  EXPECT_EQ(renderToString(line), lines({"   c ", "abdef"}));
}

// 50,000 characters wide and 50,001 lines high: 2.5 billion characters, more than render can
// count in its int. The tree itself is small, and nothing of that size is allocated.
TEST(RenderToString, ALayoutTooLargeToRenderIsAnError) {
  TextBox tall(nullptr, TextBox::Vertical);
  tall.appendText(std::string(50000, '-').c_str());
  for (int i = 0; i < 50000; ++i) tall.appendText("|");
  try {
    renderToString(tall);
    FAIL() << "no error for a layout of 50000 x 50001 characters";
  } catch (const std::length_error& e) {
    EXPECT_NE(std::string(e.what()).find("50000 x 50001"), std::string::npos) << e.what();
  }
}
}  // namespace
