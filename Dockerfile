# The level simulator in a container, for running velvet-sim shards on a cluster
# (see deploy/README.md). Debian bookworm with its own packages only.
FROM debian:bookworm AS build
RUN apt-get update && apt-get install -y --no-install-recommends \
        g++ cmake make nlohmann-json3-dev libcli11-dev \
    && rm -rf /var/lib/apt/lists/*
WORKDIR /src
COPY CMakeLists.txt CMakePresets.json ./
COPY src src
COPY data data
# Only the simulator is needed: no window, no tests, no benchmarks.
RUN cmake -S . -B /build -DCMAKE_BUILD_TYPE=Release -DVO_BUILD_SDL=OFF -DVO_BUILD_TESTS=OFF \
        -DVO_BUILD_BENCH=OFF \
    && cmake --build /build --target velvet-sim -j "$(nproc)"

FROM debian:bookworm-slim
COPY --from=build /build/velvet-sim /opt/velvet/velvet-sim
COPY data /opt/velvet/data
RUN useradd --system --home /work velvet && mkdir -p /work && chown velvet /work
USER velvet
WORKDIR /work
ENTRYPOINT ["/opt/velvet/velvet-sim"]
CMD ["--help"]
