#include <ordavine/textlayout/render_string.h>

#include "support/render.h"  // lines

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace ordavine;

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

// A layout beyond the limit is refused, whatever its size; one at the limit renders. With the
// default limit only a 32-bit platform can build such a layout in memory.
TEST(RenderToString, ALayoutLongerThanTheLimitIsAnError) {
  TextBox tall(nullptr, TextBox::Vertical);
  tall.appendText("-----").appendText("|");
  EXPECT_EQ(renderToString(tall, 12), lines({"-----", "  |  "}));
  try {
    renderToString(tall, 11);
    FAIL() << "no error for a layout of 5 x 2 characters longer than 11";
  } catch (const std::length_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot render a text layout of 5 x 2 characters: more than 11");
  }
}
}  // namespace
