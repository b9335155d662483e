# Thin driver over the CMake presets. `make run` and `make test` are all a fresh machine needs.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run run-ordavine test software-extended asan valgrind clang bench bench-build fuzz tidy windows aarch64 \
        libcxx format format-check install package-test clean

all: build

# $(call quiet_build,<preset>[,<target>...]) configures and builds a preset with the output kept
# in a log that is shown only when something fails: once built, `make run` prints exactly what
# the program prints.
quiet_build = log=$$(mktemp) && \
  { { cmake --preset $(1) && cmake --build --preset $(1) -j $(JOBS) $(if $(2),--target $(2)); } \
    >$$log 2>&1 || { cat $$log >&2; rm -f $$log; exit 1; }; } && rm -f $$log

# Fails with the package to install when the preset's build found no GoogleTest.
need_tests = grep -qx 'ORDA_TESTS_BUILT:INTERNAL=ON' build/$(1)/CMakeCache.txt || \
  { echo "make: the tests need GoogleTest: install libgtest-dev (Debian), then run make again" >&2; \
    exit 1; }

build:
	@$(call quiet_build,release)

run:
	@$(call quiet_build,release,ordawin)
	@./build/release/bin/ordawin

run-ordavine:
	@$(call quiet_build,release,ordavine)
	@./build/release/bin/ordavine

test:
	@$(call quiet_build,release)
	@$(call need_tests,release)
	ctest --preset release -j $(JOBS)

# The whole suite with bcd computing through Extended's software, as it does where long double
# is not the x87 format.
software-extended:
	@$(call quiet_build,software-extended)
	@$(call need_tests,software-extended)
	ctest --preset software-extended -j $(JOBS)

asan:
	@$(call quiet_build,asan)
	@$(call need_tests,asan)
	ctest --preset asan -j $(JOBS)

# Both programs and every test program under memcheck, one CTest test per test case, in
# parallel; the valgrind preset says how (tests/CMakeLists.txt says what is left out and why).
valgrind:
	@$(call quiet_build,valgrind)
	@$(call need_tests,valgrind)
	ctest --preset valgrind -j $(JOBS)

# The release build and its tests compiled with Clang.
clang:
	@$(call quiet_build,clang)
	@$(call need_tests,clang)
	ctest --preset clang -j $(JOBS)

bench:
	@$(call quiet_build,bench)
	./build/bench/bin/orda_bench
	@if [ -x ./build/bench/bin/orda_eigen_bench ]; then bench/eigen_ratio.sh ./build/bench/bin/orda_eigen_bench; fi

# The benchmarks build (CI builds them; running them is `make bench`).
bench-build:
	@$(call quiet_build,bench)

# The libFuzzer targets of tests/fuzz (Clang), each for FUZZ_SECONDS, all three at once. A finding
# is saved under build/fuzz/findings/ and fails the target; it then belongs in a regular test.
FUZZ_SECONDS ?= 20

fuzz:
	@$(call need_packages,fuzz,clang++=clang \
	  $$(clang++ -print-runtime-dir 2>/dev/null)/libclang_rt.fuzzer-x86_64.a=libclang-rt-dev)
	@$(call quiet_build,fuzz)
	tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS) text_box fraction bcd

# clang-tidy with .clang-tidy over every source, the benchmarks and fuzz targets included, files
# in parallel; any warning fails. The compile commands come from a configuration that is never
# built. Not the sources that are no part of it: the compile-fail cases, which the compiler sees
# only through their test, and the consumer of the installed package, a project of its own.
CLANG_TIDY ?= clang-tidy-16

tidy:
	@$(call need_packages,tidy,$(CLANG_TIDY)=clang-tidy-16)
	@cmake -S . -B build/tidy -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DORDA_BUILD_BENCHMARKS=ON \
	  -DORDA_BUILD_FUZZERS=ON >/dev/null
	git ls-files '*.cpp' ':!tests/compile_fail' ':!tests/package' | xargs -P $(JOBS) -n 1 $(CLANG_TIDY) -p build/tidy --quiet

CLANG_FORMAT ?= clang-format-16
SOURCES = $(shell git ls-files '*.h' '*.cpp')

format:
	$(CLANG_FORMAT) -i $(SOURCES)

format-check:
	@$(CLANG_FORMAT) --dry-run -Werror $(SOURCES)

PREFIX ?= /usr/local

install:
	@$(call quiet_build,release,ordawin ordavine)
	cmake --install build/release --prefix $(PREFIX) --strip

# $(call need_packages,<target>,<probe>=<package>...[,<note>]) fails, naming the Debian packages
# to install, when a probe (a command, or a path that starts with /) is missing.
hash := \#
need_packages = missing=; \
  for need in $(2); do \
    probe=$${need%%=*}; \
    case $$probe in /*) [ -e "$$probe" ];; *) command -v "$$probe" >/dev/null;; esac || \
      missing="$$missing $${need$(hash)*=}"; \
  done; \
  [ -z "$$missing" ] || { echo "make $(1): missing packages (Debian):$$missing$(if $(3),; $(3))" >&2; exit 1; }

# Installs a build of its own into a temporary prefix, then configures, builds and runs
# tests/package, a project of its own that finds the package with find_package.
package-test:
	@$(call quiet_build,package)
	@scratch=$$(mktemp -d) && trap 'rm -rf "$$scratch"' EXIT && \
	cmake --install build/package --prefix "$$scratch/prefix" >/dev/null && \
	cmake -S tests/package -B "$$scratch/build" -DCMAKE_PREFIX_PATH="$$scratch/prefix" >/dev/null && \
	cmake --build "$$scratch/build" -j $(JOBS) && \
	"$$scratch/build/consumer" && echo "package-test: the installed package builds and runs"

# The other platforms. Each builds with its preset and checks that its ordawin and ordavine print
# what the host's print for the same seed; none installs anything.
# 32-bit Windows, under wine.
windows:
	@$(call need_packages,windows,i686-w64-mingw32-g++-posix=g++-mingw-w64-i686 wine=wine \
	  /usr/lib/wine/wine=wine32 file=file,wine32 is an i386 package: dpkg --add-architecture i386 first)
	@$(call quiet_build,windows)
	@tests/platforms/compare_with_host.sh windows

# aarch64 Linux, every test program too, under qemu, with GoogleTest built from its sources.
aarch64:
	@$(call need_packages,aarch64,aarch64-linux-gnu-g++=g++-aarch64-linux-gnu \
	  qemu-aarch64-static=qemu-user-static /usr/src/googletest/CMakeLists.txt=googletest file=file)
	@$(call quiet_build,aarch64)
	ctest --preset aarch64 -j $(JOBS)
	@tests/platforms/compare_with_host.sh aarch64

# Clang against libc++, with GoogleTest built from its sources.
libcxx:
	@$(call need_packages,libcxx,clang++=clang /usr/include/c++/v1/memory=libc++-dev \
	  /usr/lib/x86_64-linux-gnu/libc++abi.so=libc++abi-dev \
	  /usr/src/googletest/CMakeLists.txt=googletest file=file)
	@$(call quiet_build,libcxx)
	ctest --preset libcxx -j $(JOBS)
	@tests/platforms/compare_with_host.sh libcxx

clean:
	rm -rf build
