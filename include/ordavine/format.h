#pragma once
// Formatters for every value that << writes: fmt::format("{}", m) and, where the standard
// library has std::format, std::format("{}", m) give the text of `std::cout << m`, the 2-D layout
// with its lines joined by "\n" and no line feed after the last. The options after the colon are
// none, or "u" for Unicode's bracket pieces (BracketGlyphs::Unicode): fmt::format("{:u}", m).
//
// The fmt formatter is declared where <fmt/format.h> is found (the program links fmt itself),
// the std::formatter where the standard library defines __cpp_lib_format.

#include <ordavine/vector/print_options.h>
#include <ordavine/vector/to_text.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <version>

#if __has_include(<fmt/format.h>)
#include <fmt/format.h>
#endif
#if __has_include(<fmt/ranges.h>)
#include <fmt/ranges.h>
#endif
#if defined(__cpp_lib_format)
#include <format>
#endif

#if !__has_include(<fmt/format.h>) && !defined(__cpp_lib_format)
#error "<ordavine/format.h> needs fmt (<fmt/format.h>) or a standard library with std::format"
#endif

namespace ordavine::detail {

// What the fmt and the std formatter share. Error is the format library's exception, thrown for
// options other than none and "u": at compile time where the format string is checked then.
template <class Error>
class LayoutFormatter {
public:
  template <class ParseContext>
  constexpr auto parse(ParseContext& context) -> decltype(context.begin()) {
    auto it = context.begin();
    if (it != context.end() && *it == 'u') {
      options_.brackets = BracketGlyphs::Unicode;
      ++it;
    }
    if (it != context.end() && *it != '}') throw Error("a printed layout takes no format options but \"u\"");
    return it;
  }

  template <class V, class FormatContext>
  auto format(const V& value, FormatContext& context) const -> decltype(context.out()) {
    const std::string text = joinedLines(value, options_);
    return std::copy(text.begin(), text.end(), context.out());
  }

private:
  PrintOptions options_;
};

}  // namespace ordavine::detail

#if __has_include(<fmt/format.h>)
template <class V>
  requires ordavine::detail::PrintedValue<V>
struct fmt::formatter<V, char> : ordavine::detail::LayoutFormatter<fmt::format_error> {};
#endif
#if __has_include(<fmt/ranges.h>)
// A Vector kind is a range, which fmt/ranges.h would format as a list of its elements with a
// formatter of its own, making the choice ambiguous: it prints as its layout instead.
template <ordavine::VectorKind V>
struct fmt::is_range<V, char> : std::false_type {};
#endif

#if defined(__cpp_lib_format)
template <class V>
  requires ordavine::detail::PrintedValue<V>
struct std::formatter<V, char> : ordavine::detail::LayoutFormatter<std::format_error> {};
#endif
