# The three entry points: make run, make test, make bench.
.PHONY: run test bench fuzz deps format

# How long "make fuzz" runs each fuzz target.
FUZZ_SECONDS ?= 60

deps:
	@echo "Checking the Debian packages Vistrel needs (tools/packages.txt)…"
	@tools/install-deps

run: deps
	@echo "Building the release build in build/release (the first time takes a while)…"
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target vistrel
	@tools/run-program build/release/src/vistrel

test: deps
	@echo "Building the test build in build/test (sanitizers on; the first time takes a while)…"
	@cmake --preset test >/dev/null
	@cmake --build --preset test
	@echo "Running the tests in a private X11 session…"
	@tools/x11-session ctest --preset test

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release
	@tools/x11-session tools/run-benchmarks build/release/bench

fuzz: deps
	@cmake --preset test >/dev/null
	@cmake --build --preset test --target vistrel_fuzz
	@tools/run-fuzzers build/test/fuzz fuzz/corpus $(FUZZ_SECONDS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
