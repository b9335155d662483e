# Thin driver over the CMake presets. `make run` and `make test` are all a fresh machine needs.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run run-ordavine test asan valgrind bench windows aarch64 libcxx format format-check install clean

all: build

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/bin/ordawin

run-ordavine: build
	./build/release/bin/ordavine

test: build
	ctest --preset release -j $(JOBS)

asan:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Both programs (from a build that keeps the C library shared, which memcheck needs), then every
# test program, under memcheck. valgrind computes long double with the 53 bits of a double, so
# the decimal type's tests of exact rounding (bcd_test, and the bcd rows of the scalar text
# table) run natively and under the sanitizers only. The counting tests replace operator new,
# which valgrind must leave alone (--soname-synonyms).
VALGRIND = valgrind -q --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect,possible

valgrind: build
	cmake --preset valgrind
	cmake --build --preset valgrind -j $(JOBS)
	for p in ordawin ordavine; do $(VALGRIND) ./build/valgrind/bin/$$p >/dev/null || exit 1; done
	for t in ./build/release/bin/*_test_*; do \
	  case $$t in *bcd_test*) continue;; esac; \
	  $(VALGRIND) --soname-synonyms=somalloc=nouserintercepts $$t --gtest_brief=1 \
	    --gtest_filter=-ScalarText.EveryTypePrintsItsExactText || exit 1; \
	done

bench:
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bin/orda_bench

CLANG_FORMAT ?= clang-format-16
SOURCES = $(shell git ls-files '*.h' '*.cpp')

format:
	$(CLANG_FORMAT) -i $(SOURCES)

format-check:
	$(CLANG_FORMAT) --dry-run -Werror $(SOURCES)

PREFIX ?= /usr/local

install: build
	cmake --install build/release --prefix $(PREFIX)

# The other platforms. Each builds with its preset and checks that its ordawin and ordavine print
# what the host's print for the same seed; none installs anything.
# 32-bit Windows, under wine: needs g++-mingw-w64-i686, wine and wine32.
windows:
	cmake --preset windows
	cmake --build --preset windows -j $(JOBS)
	tests/platforms/compare_with_host.sh windows

# aarch64 Linux, every test program too, under qemu: needs g++-aarch64-linux-gnu,
# qemu-user-static and GoogleTest's sources (googletest).
aarch64:
	cmake --preset aarch64
	cmake --build --preset aarch64 -j $(JOBS)
	ctest --preset aarch64 -j $(JOBS)
	tests/platforms/compare_with_host.sh aarch64

# Clang against libc++: needs clang, libc++-dev, libc++abi-dev and GoogleTest's sources.
libcxx:
	cmake --preset libcxx
	cmake --build --preset libcxx -j $(JOBS)
	ctest --preset libcxx -j $(JOBS)
	tests/platforms/compare_with_host.sh libcxx

clean:
	rm -rf build
