# The three entry points: make run, make test, make bench.
.PHONY: run test bench fuzz deps format

# How long "make fuzz" runs each fuzz target.
FUZZ_SECONDS ?= 60

deps:
	@tools/install-deps

run: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release --target vistrel
	build/release/src/vistrel

test: deps
	@cmake --preset test >/dev/null
	@cmake --build --preset test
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
