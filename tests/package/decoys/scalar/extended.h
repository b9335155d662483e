#pragma once
// A header of the consumer's own with the name of one of the library's: the library's headers
// reach theirs as <ordavine/...>, so this one is never taken for it.
#define CONSUMER_OWN_EXTENDED_H 1
struct Extended {};
