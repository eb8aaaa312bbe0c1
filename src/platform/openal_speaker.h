#pragma once

#include "engine/audio/clip_index.h"
#include "engine/audio/speaker.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ff {

/// A decoded Ogg Vorbis file: interleaved 16-bit samples.
struct DecodedSound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
    std::size_t Frames() const { return channels > 0 ? samples.size() / std::size_t(channels) : 0; }
};

/// Decodes a whole Ogg Vorbis file held in memory; empty when the bytes are not one.
std::optional<DecodedSound> DecodeOgg(const std::string& bytes);

/// Plays sound commands through the sound device.
///
/// Effects are decoded whole on their first play and kept by clip name. Clips the index marks as streaming
/// (music) are decoded a quarter second at a time into a short queue that Update() refills once a frame; a
/// looping stream goes back to its start and keeps queueing, so the loop has no gap. Without a sound device
/// it logs one line and stays silent.
class OpenAlSpeaker : public Speaker {
public:
    /// Opens the named device, or the default one when `deviceName` is empty.
    explicit OpenAlSpeaker(AssetReader reader, const std::string& deviceName = {});
    ~OpenAlSpeaker() override;
    OpenAlSpeaker(const OpenAlSpeaker&) = delete;
    OpenAlSpeaker& operator=(const OpenAlSpeaker&) = delete;

    /// A speaker whose mix goes to Render() instead of a device, for tests. Silent when the loopback
    /// extension is missing.
    static std::unique_ptr<OpenAlSpeaker> Loopback(AssetReader reader, int sampleRate);

    void Apply(const SoundCommand& command) override;
    void Update() override;
    void Suspend(bool suspended) override;

    /// True when there is no device and nothing will be heard.
    bool IsSilent() const;

    /// Loopback only: mixes the next `frames` frames into `out` as interleaved stereo floats (left, right),
    /// so `out` holds 2 × `frames` values. It calls Update() every 1024 frames, as a frame loop would, so
    /// streams keep flowing over long renders. A silent speaker writes zeros.
    void Render(float* out, int frames);
    static constexpr int RenderChannels = 2;

private:
    struct LoopbackTag {};
    OpenAlSpeaker(AssetReader reader, int sampleRate, LoopbackTag);

    struct State;
    std::unique_ptr<State> state;
};

} // namespace ff
