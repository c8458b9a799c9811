# `make play` builds only the game (the program and its libraries) and starts
# it, `make test` builds everything and runs every test headless; both install
# what is missing first. play.sh and test.sh run them on a machine that has no
# make yet.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: play test build configure deps bench package clean test-sanitize test-fuzz test-tsan

play: configure
	cmake --build $(BUILD_DIR) --target zembra -j $(JOBS)
	$(BUILD_DIR)/src/app/zembra

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Speed on all cores and on two threads (the longest-move games, which run on
# one thread, only once), the hint list through the window, then the
# play-strength table.
bench: build
	$(BUILD_DIR)/bench/zembra_bench
	$(BUILD_DIR)/bench/zembra_bench --zembra_threads=2 --benchmark_filter=-BM_LongestMove
	$(BUILD_DIR)/bench/zembra_window_bench
	$(BUILD_DIR)/bench/zembra_strength

# The Debian package zembra_1.0.0_<arch>.deb, written to the build directory.
package: build
	@bash scripts/install-deps.sh dpkg-dev file
	cd $(BUILD_DIR) && cpack -G DEB

# Every test again under AddressSanitizer (leak detection on) and
# UndefinedBehaviorSanitizer, with the standard library's bounds checks
# (_GLIBCXX_ASSERTIONS, set with every sanitizer); the first finding fails
# its test. Built at -O1 with line tables only (-g1): the reports keep
# their file and line, and the build takes about a minute less on two cores.
SANITIZE_DIR ?= build-sanitize
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
test-sanitize: deps
	@if [ ! -f $(SANITIZE_DIR)/build.ninja ]; then \
	  cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
	    -DZEMBRA_SANITIZE=address,undefined -DZEMBRA_BUILD_BENCH=OFF; \
	fi
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The engine tests under ThreadSanitizer (no app): the strongest level's
# choice runs on 2, 4 and 8 threads over sets large enough to start them.
# Built with clang: GCC instruments the vector layer's CPU check, which
# runs before its sanitizer has started. The soak's 2000 single-threaded
# games stay with test-sanitize.
TSAN_DIR ?= build-tsan
test-tsan: deps
	@bash scripts/install-deps.sh --fuzz
	@if [ ! -f $(TSAN_DIR)/build.ninja ]; then \
	  cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DZEMBRA_SANITIZE=thread -DZEMBRA_BUILD_APP=OFF \
	    -DZEMBRA_BUILD_BENCH=OFF; \
	fi
	cmake --build $(TSAN_DIR) -j $(JOBS)
	cd $(TSAN_DIR) && TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
	  ctest --output-on-failure -j $(JOBS) -E engine_soak_tests

# The libFuzzer targets (clang), each run for a bounded number of inputs.
FUZZ_DIR ?= build-fuzz
test-fuzz:
	@bash scripts/install-deps.sh --fuzz
	@if [ ! -f $(FUZZ_DIR)/build.ninja ]; then \
	  cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DCMAKE_CXX_COMPILER=clang++ -DZEMBRA_FUZZ=ON -DZEMBRA_BUILD_APP=OFF \
	    -DZEMBRA_BUILD_TESTS=OFF -DZEMBRA_BUILD_BENCH=OFF; \
	fi
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	cd $(FUZZ_DIR) && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	@if [ ! -f $(BUILD_DIR)/build.ninja ]; then \
	  cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release; \
	fi

deps:
	@bash scripts/install-deps.sh

clean:
	rm -rf $(BUILD_DIR)
