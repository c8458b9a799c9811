# The two entry points: `make play` builds and starts the game, `make test`
# builds and runs every test headless. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)

.PHONY: play test build configure deps bench package clean

play: build
	$(BUILD_DIR)/src/app/zembra

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Speed on all cores and on two threads, then the play-strength table.
bench: build
	$(BUILD_DIR)/bench/zembra_bench
	$(BUILD_DIR)/bench/zembra_bench --zembra_threads=2
	$(BUILD_DIR)/bench/zembra_strength

# The Debian package zembra_1.0.0_<arch>.deb, written to the build directory.
package: build
	@bash scripts/install-deps.sh dpkg-dev file
	cd $(BUILD_DIR) && cpack -G DEB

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
