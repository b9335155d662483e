#include <ordavine/textlayout/text_width.h>
#include <ordavine/textlayout/utf8.h>

#include <cstddef>
#include <optional>
#include <string_view>

#ifdef ORDA_HAVE_UTF8PROC
#include <utf8proc.h>
#endif

namespace ordavine {

namespace {
#ifdef ORDA_HAVE_UTF8PROC
constexpr char32_t zeroWidthJoiner = 0x200D;
constexpr char32_t emojiPresentation = 0xFE0F;  // variation selector 16

bool isSkinTone(char32_t c) { return c >= 0x1F3FB && c <= 0x1F3FF; }
bool isKeycapBase(char32_t c) { return (c >= '0' && c <= '9') || c == '#' || c == '*'; }

const utf8proc_property_t& propertiesOf(char32_t c) {
  return *utf8proc_get_property(static_cast<utf8proc_int32_t>(c));
}

// A grapheme cluster (Unicode's extended grapheme cluster, by utf8proc's break rules) measures
// as a terminal draws it. An emoji sequence is one glyph of two columns: a cluster that begins
// with a regional indicator (a flag, or one alone, which has emoji presentation), with a
// pictograph and holds a zero-width joiner, a skin-tone modifier or U+FE0F, or with a keycap
// base (0-9, #, *) and holds U+FE0F. Any other cluster measures the sum of its code points'
// widths by utf8proc (two for East Asian wide ones, none for combining marks and format
// characters), except that a spacing mark (a vowel sign written beside its consonant) takes a
// column of its own, and a Hangul vowel or final jamo none, joining the leading jamo's block.
class Cluster {
public:
  explicit Cluster(char32_t first) {
    const utf8proc_property_t& properties = propertiesOf(first);
    pictograph_ = properties.boundclass == UTF8PROC_BOUNDCLASS_EXTENDED_PICTOGRAPHIC;
    keycapBase_ = isKeycapBase(first);
    emoji_ = properties.boundclass == UTF8PROC_BOUNDCLASS_REGIONAL_INDICATOR;
    add(first, properties);
  }

  void add(char32_t c) { add(c, propertiesOf(c)); }

  std::size_t width() const { return emoji_ ? 2 : sum_; }

private:
  void add(char32_t c, const utf8proc_property_t& properties) {
    if (c == emojiPresentation) emoji_ = emoji_ || pictograph_ || keycapBase_;
    if (c == zeroWidthJoiner || isSkinTone(c)) emoji_ = emoji_ || pictograph_;
    if (properties.category == UTF8PROC_CATEGORY_MC)
      sum_ += 1;
    else if (properties.boundclass != UTF8PROC_BOUNDCLASS_V && properties.boundclass != UTF8PROC_BOUNDCLASS_T)
      sum_ += static_cast<std::size_t>(utf8proc_charwidth(static_cast<utf8proc_int32_t>(c)));
  }

  bool pictograph_;
  bool keycapBase_;
  bool emoji_;
  std::size_t sum_ = 0;
};
#endif

// The width of text, from its first character on. A byte that begins no valid character
// counts one column, as the replacement character a terminal shows for it, and ends the
// cluster before it.
std::size_t decodedWidth(std::string_view text) {
  std::size_t width = 0;
#ifdef ORDA_HAVE_UTF8PROC
  std::optional<Cluster> cluster;
  const auto endCluster = [&] {
    if (cluster) width += cluster->width();
    cluster.reset();
  };
  utf8proc_int32_t breakState = 0;
  utf8proc_int32_t previous = 0;
  while (!text.empty()) {
    const detail::Utf8Character character = detail::decodeUtf8(text);
    if (character.length == 0) {
      endCluster();
      breakState = 0;
      width += 1;
      text.remove_prefix(1);
      continue;
    }
    const auto c = static_cast<utf8proc_int32_t>(character.codePoint);
    if (cluster && !utf8proc_grapheme_break_stateful(previous, c, &breakState)) {
      cluster->add(character.codePoint);
    } else {
      endCluster();
      cluster.emplace(character.codePoint);
    }
    previous = c;
    text.remove_prefix(character.length);
  }
  endCluster();
#else
  // One column a character, and one for each byte that begins none.
  while (!text.empty()) {
    const std::size_t length = detail::decodeUtf8(text).length;
    text.remove_prefix(length > 0 ? length : 1);
    ++width;
  }
#endif
  return width;
}
}  // namespace

std::size_t displayWidth(std::string_view text) {
  std::size_t ascii = 0;
  while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80u) ++ascii;
  if (ascii == text.size()) return ascii;
  // A cluster that holds other characters may begin with the ASCII character before them
  // (a letter and its accent, a digit and a keycap), never earlier.
  const std::size_t start = ascii > 0 ? ascii - 1 : 0;
  return start + decodedWidth(text.substr(start));
}

bool displayWidthsFromUnicodeData() {
#ifdef ORDA_HAVE_UTF8PROC
  return true;
#else
  return false;
#endif
}

}  // namespace ordavine
