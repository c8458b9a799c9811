# `make play` builds only the game (the program and its libraries) and starts
# it, `make test` builds everything and runs every test headless; both install
# what is missing first. play.sh and test.sh run them on a machine that has no
# make yet.
#
# Every build is a preset of CMakePresets.json, built in the preset's own
# directory: release in build/, debug, sanitize, tsan and fuzz in
# build-<preset>/. `cmake --preset NAME`, `cmake --build --preset NAME` and
# `ctest --preset NAME` do by hand what the targets below do. A directory
# that is configured already keeps its cache.
JOBS ?= $(shell nproc)
BUILD_DIR = build

.PHONY: play test build configure deps bench package clean test-debug test-sanitize test-fuzz \
  test-tsan test-arm64

# WERROR=ON (as CI sets it) or OFF: every build configured by a target
# below treats warnings as errors, or no longer does; a build directory
# configured already is configured again with it. Unset, a directory keeps
# its cache (ZEMBRA_WERROR is off in a new one).
WERROR ?=
werror_flag = $(if $(WERROR),-DZEMBRA_WERROR=$(WERROR))

# $(call configure,PRESET,DIR): configures DIR from PRESET unless it is (and
# no WERROR is given).
configure = @if [ ! -f $(2)/build.ninja ] || [ -n "$(WERROR)" ]; then \
  cmake --preset $(1) $(werror_flag); fi

play: configure
	cmake --build --preset release --target zembra -j $(JOBS)
	$(BUILD_DIR)/src/app/zembra

test: build
	ctest --preset release -j $(JOBS)

# Speed on all cores and on two threads (the longest-move games, which run on
# one thread, only once), the hint list through the window, then the
# play-strength table.
bench: build
	$(BUILD_DIR)/bench/zembra_bench
	$(BUILD_DIR)/bench/zembra_bench --zembra_threads=2 --benchmark_filter=-BM_LongestMove
	$(BUILD_DIR)/bench/zembra_window_bench
	$(BUILD_DIR)/bench/zembra_strength

# The Debian package zembra_<version>_<arch>.deb, written to the build directory.
package: build
	@bash scripts/install-deps.sh dpkg-dev file
	cpack --preset release

# Every test of an unoptimised build with assertions.
test-debug: deps
	$(call configure,debug,build-debug)
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

# Every test again under AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer, with the standard library's bounds checks
# (_GLIBCXX_ASSERTIONS, set with every sanitizer); the first finding fails
# its test. Built at -O1 with line tables only (-g1): the reports keep
# their file and line, and the build takes about a minute less on two cores.
test-sanitize: deps
	$(call configure,sanitize,build-sanitize)
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

# The engine tests under ThreadSanitizer (no app): the strongest level's
# choice runs on 2, 4 and 8 threads over sets large enough to start them.
# Built with clang: GCC instruments the vector layer's CPU check, which
# runs before its sanitizer has started. The soak's 2000 single-threaded
# games stay with test-sanitize.
test-tsan: deps
	@bash scripts/install-deps.sh --fuzz
	$(call configure,tsan,build-tsan)
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The engine and its tests cross-built for arm64 (g++-aarch64-linux-gnu,
# GoogleTest from Debian's sources built with it) and run under qemu-aarch64:
# the portable vector unit and the software model of the 80-bit totals,
# which x86 never runs. Each test program runs as eight shards, one CTest
# entry each (PROGRAM/K); the x86 vector units' cases are left out by name
# (the arm64 test preset's GoogleTest filter); an x86 header reaching this
# build fails its compile.
# ARM64_EXCLUDE, a CTest name pattern, leaves further programs' shards out,
# ARM64_CASES_EXCLUDE (GoogleTest patterns, colon-separated) further cases
# (CI's time).
ARM64_EXCLUDE ?=
ARM64_CASES_EXCLUDE ?=
test-arm64:
	@bash scripts/install-deps.sh --arm64
	$(call configure,arm64,build-arm64)
	cmake --build --preset arm64 -j $(JOBS)
	ZEMBRA_GTEST_EXCLUDE='$(if $(ARM64_CASES_EXCLUDE),:$(ARM64_CASES_EXCLUDE))' \
	  ctest --preset arm64 -j $(JOBS) $(if $(ARM64_EXCLUDE),-E '$(ARM64_EXCLUDE)')

# The libFuzzer targets (clang), each run for a bounded number of inputs.
test-fuzz:
	@bash scripts/install-deps.sh --fuzz
	$(call configure,fuzz,build-fuzz)
	cmake --build --preset fuzz -j $(JOBS)
	ctest --preset fuzz -j $(JOBS)

build: configure
	cmake --build --preset release -j $(JOBS)

configure: deps
	$(call configure,release,$(BUILD_DIR))

deps:
	@bash scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)
