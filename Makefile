# Thin driver over the CMake presets. `make run` and `make test` are all a fresh machine needs.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run run-ordavine test asan valgrind bench windows install clean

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

valgrind: build
	for p in ordawin ordavine; do \
	  valgrind -q --error-exitcode=1 --leak-check=full \
	    --errors-for-leak-kinds=definite,indirect,possible ./build/release/bin/$$p >/dev/null || exit 1; \
	done

bench:
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	./build/bench/bin/orda_bench

clean:
	rm -rf build
