// Result<T> reads as std::optional<T> does, and says why it is empty.

#include <ordavine/vector/result.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace ordavine;

namespace {
TEST(Result, AValueReadsAsAnOptionalDoes) {
  Result<std::string> r(std::string("pivot"));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r.has_value());
  EXPECT_EQ(*r, "pivot");
  EXPECT_EQ(r->size(), 5u);
  EXPECT_EQ(r.value(), "pivot");
  EXPECT_EQ(r.value_or("none"), "pivot");
  EXPECT_EQ(r.failure(), std::nullopt);
  EXPECT_TRUE(r == std::string("pivot") && r != std::string("other") && r != std::nullopt);
  const std::optional<std::string> o = r;
  EXPECT_EQ(o, "pivot");
  EXPECT_EQ(std::move(r).value(), "pivot");
}

// Empty, it keeps its reason, and value() throws what std::optional throws, naming the reason.
TEST(Result, AnEmptyOneSaysWhy) {
  const struct {
    Failure failure;
    const char* named;
  } cases[] = {
      {Failure::singular, "singular"},
      {Failure::overflow, "overflow"},
      {Failure::notFinite, "not finite"},
  };
  for (const auto& c : cases) {
    const Result<int> r(c.failure);
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.has_value());
    EXPECT_EQ(r.failure(), c.failure);
    EXPECT_EQ(r.value_or(-1), -1);
    EXPECT_TRUE(r == std::nullopt && r != 0);
    EXPECT_EQ(std::optional<int>(r), std::nullopt);
    try {
      (void)r.value();
      ADD_FAILURE() << c.named << ": value() did not throw";
    } catch (const std::bad_optional_access& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
      EXPECT_EQ(dynamic_cast<const BadResultAccess&>(e).failure(), c.failure);
    }
  }
}
}  // namespace
