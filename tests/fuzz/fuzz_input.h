#pragma once
// Reads typed values off a fuzzer's input bytes. Once the bytes run out every read gives 0,
// so a target never has to test for the end before it reads.

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace ordavine;

class FuzzInput {
public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool empty() const { return size_ == 0; }

  std::uint8_t byte() {
    if (size_ == 0) return 0;
    --size_;
    return *data_++;
  }

  // Little-endian; the missing high bytes of a short input are 0.
  template <class Integer>
  Integer integer() {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < sizeof(Integer); ++i) bits |= std::uint64_t{byte()} << (8 * i);
    Integer value;
    std::memcpy(&value, &bits, sizeof value);  // the low bytes on a little-endian host
    return value;
  }

private:
  const std::uint8_t* data_;
  std::size_t size_;
};
