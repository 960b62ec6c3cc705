/*
 * Lays the sound of the sources on one timeline of frames, counted from the first chunk's capture
 * time, sums it and cuts the sum into blocks of equal length. Adding a chunk places it, then emits
 * as far as the sources have delivered; the flush at the end emits the rest. pending_ holds the
 * sums not yet emitted, its first sample belonging to frame emitted_. Nothing here locks, so
 * callers must serialize their calls.
 */
#include "recording/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int channels = 2;

} // namespace

SoundMixer::SoundMixer(std::array<bool, sourceCount> expected)
    : expected_(expected) {}

// Needs originNs_ to be set; a time before the origin gives a negative index.
std::int64_t SoundMixer::frameIndex(std::int64_t timeNs) const {
    return std::llround(double(timeNs - *originNs_) * sampleRate / 1e9);
}

std::vector<SoundBlock> SoundMixer::add(int source, const float* samples, int frames,
                                        std::int64_t captureTimeNs, bool followsOn) {
    std::vector<SoundBlock> out;
    if (source < 0 || source >= sourceCount || !samples || frames <= 0)
        return out;
    if (!originNs_)
        originNs_ = captureTimeNs;
    std::int64_t start = frameIndex(captureTimeNs);
    auto& end = sourceEnd_[std::size_t(source)];
    std::int64_t repeated = 0;
    if (end && followsOn) {
        const std::int64_t most = std::max(1, frames / steerShare);
        // A chunk that follows on is joined to the one before, and its clock drift is worked off
        // in small steps: with the end at 1000, a timestamp at 1010 and a limit of 2, it starts at
        // 1002 and the two frames between repeat the last one. Drift the other way makes an
        // overlap, which skip drops.
        start = *end + std::clamp(start - *end, -most, most);
        repeated = std::max<std::int64_t>(0, start - *end);
    } else if (end && std::llabs(start - *end) <= continuityFrames) {
        start = *end;
    }
    // What falls before the frames already handed out is too late to mix (its source had
    // stopped), and a source never lays samples over its own: when its time was estimated
    // anew and jumped back, what it placed there first stands.
    const std::int64_t taken = std::max(emitted_, end.value_or(emitted_));
    const std::int64_t skip = std::clamp<std::int64_t>(taken - start, 0, frames);
    end = std::max(end.value_or(start + frames), start + frames);
    const auto& last = lastFrame_[std::size_t(source)];
    for (std::int64_t at = std::max(start - repeated, emitted_); at < start; ++at) {
        const std::size_t offset = std::size_t((at - emitted_) * channels);
        if (pending_.size() < offset + channels)
            pending_.resize(offset + channels, 0.0f);
        pending_[offset] += last[0];
        pending_[offset + 1] += last[1];
    }
    // Stored only after the loop above, which still needs the previous chunk's last frame.
    lastFrame_[std::size_t(source)] = {samples[(frames - 1) * channels],
                                       samples[(frames - 1) * channels + 1]};
    if (skip < frames) {
        // skip has moved the first sample to emitted_ or later, so the offset cannot be negative.
        const std::int64_t offset = (start + skip - emitted_) * channels;
        const std::size_t needed = std::size_t(offset + (frames - skip) * channels);
        if (pending_.size() < needed)
            pending_.resize(needed, 0.0f);
        const float* from = samples + skip * channels;
        float* to = pending_.data() + offset;
        for (std::int64_t i = 0; i < (frames - skip) * channels; ++i)
            to[i] += from[i];
    }
    emitUpTo(readyEnd(), out);
    return out;
}

std::int64_t SoundMixer::readyEnd() const {
    std::int64_t latest = emitted_;
    for (const auto& end : sourceEnd_)
        latest = std::max(latest, end.value_or(latest));
    std::int64_t ready = latest;
    for (std::size_t source = 0; source < sourceEnd_.size(); ++source) {
        const auto& end = sourceEnd_[source];
        if (!end && !expected_[source])
            continue;
        const std::int64_t delivered = end.value_or(0);
        // A source lagging by waitFrames or more no longer holds the others back; an expected one
        // not heard yet counts as delivered up to frame 0.
        if (delivered > latest - waitFrames)
            ready = std::min(ready, delivered);
    }
    return ready;
}

void SoundMixer::emitUpTo(std::int64_t end, std::vector<SoundBlock>& out) {
    std::size_t consumed = 0;
    while (end - emitted_ >= blockFrames) {
        SoundBlock block;
        block.captureTimeNs = *originNs_ + emitted_ * 1'000'000'000 / sampleRate;
        block.samples.assign(std::size_t(blockFrames * channels), 0.0f);
        const std::size_t available =
            std::min(block.samples.size(), pending_.size() - std::min(pending_.size(), consumed));
        // Two sources at 0.7 and 0.6 sum to 1.3, which is cut to 1.0; samples pending_ lacks stay
        // silent.
        for (std::size_t i = 0; i < available; ++i)
            block.samples[i] = std::clamp(pending_[consumed + i], -1.0f, 1.0f);
        consumed += block.samples.size();
        emitted_ += blockFrames;
        out.push_back(std::move(block));
    }
    pending_.erase(pending_.begin(),
                   pending_.begin() + std::ptrdiff_t(std::min(consumed, pending_.size())));
}

std::vector<SoundBlock> SoundMixer::flush(std::int64_t endNs) {
    std::vector<SoundBlock> out;
    if (!originNs_)
        return out;
    std::int64_t latest = emitted_;
    for (const auto& end : sourceEnd_)
        latest = std::max(latest, end.value_or(latest));
    latest = std::clamp(frameIndex(endNs), emitted_, latest);
    // Rounded up to whole blocks so that the tail is not lost: with blocks of 1024, say, 1500
    // frames left become 2048.
    const std::int64_t padded = (latest - emitted_ + blockFrames - 1) / blockFrames * blockFrames;
    emitUpTo(emitted_ + padded, out);
    return out;
}
