# Thin driver over the CMake presets. `make run` and `make test` are all a fresh machine needs.
# The CI steps are targets here, listed with the Debian packages they need in .ci/steps.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Every build, the ones that scripts and CTest start included, runs at most JOBS jobs.
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)

.PHONY: all build run run-ordavine test software-extended asan tsan valgrind clang bench bench-build fuzz tidy windows aarch64 \
        libcxx format format-check install package-test clean

all: build

# $(call quiet_build,<preset>[,<target>...]) configures and builds a preset with the output kept
# in a log that is shown only when something fails: once built, `make run` prints exactly what
# the program prints.
quiet_build = log=$$(mktemp) && \
  { { cmake --preset $(1) && cmake --build --preset $(1) -j $(JOBS) $(if $(2),--target $(2)); } \
    >$$log 2>&1 || { cat $$log >&2; rm -f $$log; exit 1; }; } && rm -f $$log

# $(call need_packages,<step>) fails, naming the Debian packages to install, when dpkg lacks one
# that the step's line of .ci/steps lists. Where there is no dpkg, nothing is checked.
hash := \#
packages_of = $(shell awk '$$1 == "$(1)" { for (i = 3; i <= NF; ++i) print $$i }' .ci/steps)
need_packages = command -v dpkg-query >/dev/null || exit 0; missing=; note=; \
  for package in $(call packages_of,$(1)); do \
    [ "$$(dpkg-query -W -f='$${db:Status-Status}' $$package 2>/dev/null)" = installed ] && continue; \
    missing="$$missing $$package"; \
    case $$package in *:*) note="; $$package is of another architecture: dpkg --add-architecture $${package$(hash)*:} first";; esac; \
  done; \
  [ -z "$$missing" ] || { echo "make $(1): missing packages (Debian):$$missing$$note" >&2; exit 1; }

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
	@$(call need_packages,test)
	@$(call quiet_build,release)
	@$(call need_tests,release)
	ctest --preset release -j $(JOBS)

# The whole suite with bcd computing through Extended's software, as it does where long double
# is not the x87 format.
software-extended:
	@$(call need_packages,software-extended)
	@$(call quiet_build,software-extended)
	@$(call need_tests,software-extended)
	ctest --preset software-extended -j $(JOBS)

asan:
	@$(call need_packages,asan)
	@$(call quiet_build,asan)
	@$(call need_tests,asan)
	ctest --preset asan -j $(JOBS)

# The test programs that start threads (CTest label `threads`), under ThreadSanitizer.
tsan:
	@$(call need_packages,tsan)
	@$(call quiet_build,tsan)
	@$(call need_tests,tsan)
	ctest --preset tsan -j $(JOBS)

# Both programs and every test program under memcheck, one CTest test per test case, in
# parallel; the valgrind preset says how (tests/CMakeLists.txt says what is left out and why).
valgrind:
	@$(call need_packages,valgrind)
	@$(call quiet_build,valgrind)
	@$(call need_tests,valgrind)
	ctest --preset valgrind -j $(JOBS)

# The release build and its tests compiled with Clang.
clang:
	@$(call need_packages,clang)
	@$(call quiet_build,clang)
	@$(call need_tests,clang)
	ctest --preset clang -j $(JOBS)

# The suite, then the library beside its peers and the cost of a whole run of the static
# release ordawin (bench/report.sh), where the peers were found.
bench:
	@$(call quiet_build,bench)
	@$(call quiet_build,release,ordawin)
	./build/bench/bin/orda_bench
	@if [ -x ./build/bench/bin/orda_peer_bench ]; then bench/report.sh build/bench/bin build/release/bin/ordawin; fi

# The benchmarks build (CI builds them; running them is `make bench`).
bench-build:
	@$(call need_packages,bench-build)
	@$(call quiet_build,bench)

# The libFuzzer targets of tests/fuzz (Clang), every <name>_fuzz.cpp there, each for
# FUZZ_SECONDS, all at once. A finding is saved under build/fuzz/findings/ and fails the target;
# it then belongs in a regular test.
FUZZ_SECONDS ?= 20
FUZZ_TARGETS = $(patsubst tests/fuzz/%_fuzz.cpp,%,$(wildcard tests/fuzz/*_fuzz.cpp))

fuzz:
	@$(call need_packages,fuzz)
	@$(call quiet_build,fuzz)
	tests/fuzz/run.sh build/fuzz $(FUZZ_SECONDS) $(FUZZ_TARGETS)

# clang-tidy with .clang-tidy over every source, the benchmarks and fuzz targets included, files
# in parallel; any warning fails. The compile commands come from a configuration that is never
# built. Not the sources that are no part of it: the compile-fail cases, which the compiler sees
# only through their test, and the two consumers, the installed package's and the parent project
# that adds the source tree, projects of their own.
CLANG_TIDY ?= clang-tidy-16

tidy:
	@$(call need_packages,tidy)
	@cmake -S . -B build/tidy -DCMAKE_EXPORT_COMPILE_COMMANDS=ON -DORDA_BUILD_BENCHMARKS=ON \
	  -DORDA_BUILD_FUZZERS=ON >/dev/null
	git ls-files '*.cpp' ':!tests/compile_fail' ':!tests/package' ':!tests/subproject' | xargs -P $(JOBS) -n 1 $(CLANG_TIDY) -p build/tidy --quiet

CLANG_FORMAT ?= clang-format-16
SOURCES = $(shell git ls-files '*.h' '*.cpp')

format:
	$(CLANG_FORMAT) -i $(SOURCES)

format-check:
	@$(call need_packages,format-check)
	@$(CLANG_FORMAT) --dry-run -Werror $(SOURCES)

PREFIX ?= /usr/local

install:
	@$(call quiet_build,release,ordawin ordavine)
	cmake --install build/release --prefix $(PREFIX) --strip

# The consumers alone: tests/package, a project of its own, built against a fresh install of the
# release build and run, and tests/subproject, a parent project that adds the source tree with
# add_subdirectory() (the CTest tests package.* and subproject.*, part of make test).
package-test:
	@$(call quiet_build,release)
	@$(call need_tests,release)
	ctest --preset release -R '^(package|subproject)\.'

# The other platforms. Each builds with its preset and checks that its ordawin and ordavine print
# what the host's print for the same seed; none installs anything.
# 32-bit Windows, under wine.
windows:
	@$(call need_packages,windows)
	@$(call quiet_build,windows)
	@tests/platforms/compare_with_host.sh windows

# aarch64 Linux, every test program too, under qemu, with GoogleTest built from its sources.
aarch64:
	@$(call need_packages,aarch64)
	@$(call quiet_build,aarch64)
	ctest --preset aarch64 -j $(JOBS)
	@tests/platforms/compare_with_host.sh aarch64

# Clang against libc++, with GoogleTest built from its sources.
libcxx:
	@$(call need_packages,libcxx)
	@$(call quiet_build,libcxx)
	ctest --preset libcxx -j $(JOBS)
	@tests/platforms/compare_with_host.sh libcxx

clean:
	rm -rf build
