# make run  - install what is missing, build the program only, start it
# make test - install what is missing, build everything, run every test
# JOBS=N sets the number of parallel build and test jobs (default: every core)
SHELL := /bin/bash
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build program run test bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) > /dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target vornhald-cards

run: program
	./$(BUILD)/app/vornhald-cards $(ARGS)

# CTest lists skipped tests after its summary; the summary line comes last again.
test: build
	@cd $(BUILD) && set -o pipefail && ctest --output-on-failure -j $(JOBS) 2>&1 | tee ctest.log; \
	  rc=$$?; grep -E 'tests passed|tests failed' ctest.log | tail -n 1; exit $$rc

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

clean:
	rm -rf $(BUILD)
