#pragma once
// A header of the consumer's own with the name of one of the library's (see scalar/extended.h).
#define CONSUMER_OWN_VECTOR_H 1
template <class T>
struct Vector {
  T value;
};
