#pragma once
// An output stream that throws away what is written to it and counts the bytes, so that a
// benchmark of the whole demonstration measures the program's work without any device.

#include <cstdint>
#include <ostream>
#include <streambuf>

using namespace ordavine;

class CountingNullBuffer : public std::streambuf {
public:
  std::int64_t bytes() const { return bytes_; }

protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) ++bytes_;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize count) override {
    bytes_ += count;
    return count;
  }

private:
  std::int64_t bytes_ = 0;
};

class CountingNullStream : public std::ostream {
public:
  CountingNullStream() : std::ostream(&buffer_) {}
  std::int64_t bytes() const { return buffer_.bytes(); }

private:
  CountingNullBuffer buffer_;
};
