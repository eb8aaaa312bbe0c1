/*
 * Turns sound commands into OpenAL sources, with clips decoded from Ogg Vorbis bytes held in
 * memory. A Play command looks its clip up in the index, takes a source from the idle list or the
 * device, and either attaches a whole decoded buffer or starts a stream that decodes as it goes.
 * Update() has to run regularly after that: it keeps the stream queues filled and returns the
 * sources of finished voices to the idle list. Public calls that touch OpenAL bind this speaker's
 * context first, because OpenAL acts on whichever context is current. Without a context, commands
 * are dropped.
 */
#include "platform/openal_speaker.h"

#include "engine/base/log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <map>
#include <vorbis/vorbisfile.h>

namespace ff {
namespace {

constexpr int RenderChunkFrames = 1024;
constexpr int StreamBufferCount = 4;
constexpr int StreamBuffersPerSecond = 4; // each queued buffer holds a quarter second
constexpr int BytesPerSample = 2;
constexpr int DecodeChunkBytes = 16384;
// -3 dB over the whole mix: each clip is baked to peak just under full scale, and in a busy moment (a bite, a
// crate, fruit, a hit and a landing over the music) their peaks add up to within half a decibel of it.
constexpr float MixHeadroom = 0.708f;

// --- Vorbis decoding straight from bytes in memory ---

struct MemoryFile {
    std::shared_ptr<const std::string> bytes;
    // Stays between 0 and the size of `bytes`; ReadMemory() relies on that when it subtracts,
    // since an unsigned difference would wrap.
    std::size_t position = 0;
};

// Follows fread: the result counts whole items, not bytes, and 0 means the end. With 10 bytes
// left, a request for 4096 items of size 1 copies 10 bytes and returns 10.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
    auto& file = *static_cast<MemoryFile*>(source);
    std::size_t wanted = size * count;
    std::size_t available = std::min(wanted, file.bytes->size() - file.position);
    std::memcpy(out, file.bytes->data() + file.position, available);
    file.position += available;
    return size == 0 ? 0 : available / size;
}

// Follows fseek: 0 on success, -1 for a target outside the file, which leaves the position as it
// was. The end itself is a valid target, because the decoder seeks there and asks TellMemory() for
// the length.
int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? ogg_int64_t(file.position)
                                            : ogg_int64_t(file.bytes->size());
    ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(file.bytes->size())) return -1;
    file.position = std::size_t(target);
    return 0;
}

long TellMemory(void* source) { return long(static_cast<MemoryFile*>(source)->position); }

/// A Vorbis decoder over a file held in memory. It cannot move: the decoder keeps a pointer to `memory`.
class OggReader {
public:
    static std::unique_ptr<OggReader> Open(std::shared_ptr<const std::string> bytes) {
        // The reader is on the heap before the decoder opens, so the address of `memory` handed
        // over below stays good for the reader's whole life.
        auto reader = std::unique_ptr<OggReader>(new OggReader(std::move(bytes)));
        // There is no close callback: the shared pointer in `memory` owns the bytes and lets go of
        // them with the reader.
        ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
        if (ov_open_callbacks(&reader->memory, &reader->file, nullptr, 0, callbacks) != 0) return nullptr;
        // Set only after the decoder has opened, so that the destructor clears no decoder that
        // failed to open.
        reader->open = true;
        const vorbis_info* info = ov_info(&reader->file, -1);
        if (!info || info->channels < 1) return nullptr;
        reader->channels = info->channels;
        reader->rate = int(info->rate);
        return reader;
    }
    ~OggReader() {
        if (open) ov_clear(&file);
    }
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    int Channels() const { return channels; }
    int Rate() const { return rate; }

    /// Decodes up to `size` bytes of 16-bit samples in the machine's byte order; 0 at the end (or on damage).
    long Read(char* out, int size) {
        constexpr int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
        int section = 0;
        // The last 1 asks for signed samples. ov_read may return less than was asked for long
        // before the end, so callers loop until they get 0.
        long got = ov_read(&file, out, size, bigEndian, BytesPerSample, 1, &section);
        return got > 0 ? got : 0;
    }
    bool Rewind() { return ov_pcm_seek(&file, 0) == 0; }

private:
    explicit OggReader(std::shared_ptr<const std::string> bytes) { memory.bytes = std::move(bytes); }

    MemoryFile memory;
    OggVorbis_File file{};
    bool open = false;
    int channels = 0;
    int rate = 0;
};

// 0 stands for a channel count that is not played here. StartStream() and LoadBuffer() test for it
// before any samples are handed to OpenAL.
ALenum FormatFor(int channels) {
    if (channels == 1) return AL_FORMAT_MONO16;
    if (channels == 2) return AL_FORMAT_STEREO16;
    return 0;
}

/// A clip played a little at a time through a short queue of buffers on one source.
class MusicStream {
public:
    MusicStream(std::unique_ptr<OggReader> decoder, bool loops) : reader(std::move(decoder)), loop(loops) {
        alGenBuffers(StreamBufferCount, buffers.data());
        // A quarter second of frames: at 44100 Hz that is 11025, which in stereo makes a scratch
        // of 11025 × 2 × 2 = 44100 bytes. Four such buffers queue about one second ahead.
        int frames = reader->Rate() / StreamBuffersPerSecond;
        scratch.resize(std::size_t(frames) * std::size_t(reader->Channels()) * BytesPerSample);
    }
    // The buffers must be off the source by now, since OpenAL refuses to delete a buffer that is
    // still queued; Release() detaches them first.
    ~MusicStream() { alDeleteBuffers(StreamBufferCount, buffers.data()); }
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    void Start(ALuint source) {
        for (ALuint buffer : buffers) {
            // A short clip may end before every buffer is used. A clip of 0.6 s without looping
            // fills three buffers, the last one partly, and the fourth Fill() returns false.
            if (!Fill(buffer)) break;
            alSourceQueueBuffers(source, 1, &buffer);
        }
        alSourcePlay(source);
    }

    /// Refills the buffers the source has finished with, and restarts a source that ran dry during a hitch.
    void Refill(ALuint source) {
        ALint processed = 0;
        alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
        while (processed-- > 0) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source, 1, &buffer);
            // Once the stream has ended, Fill() returns false and the buffer stays off the queue,
            // so the queue drains to nothing.
            if (Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
        }
        // Asked only after the finished buffers were taken off, since this count includes played
        // ones. Otherwise a clip that had just ended would be started again.
        ALint queued = 0, state = 0;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (queued > 0 && state != AL_PLAYING) alSourcePlay(source);
    }

    bool Finished(ALuint source) const {
        ALint queued = 0;
        alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
        // The decoder reaches its end while up to four buffers are still waiting to be heard, so
        // `ended` alone would cut off the tail.
        return ended && queued == 0;
    }

private:
    /// Decodes the next stretch into `buffer`; a looping stream runs on from its start without a break.
    bool Fill(ALuint buffer) {
        // One call may cross the end of the clip: a loop with 0.1 s left puts that in first,
        // rewinds, and fills the other 0.15 s from the start.
        std::size_t used = 0;
        bool rewoundEmpty = false;
        while (!ended && used < scratch.size()) {
            long got = reader->Read(scratch.data() + used, int(scratch.size() - used));
            if (got > 0) {
                used += std::size_t(got);
                rewoundEmpty = false;
                continue;
            }
            // A loop over nothing would spin for ever: a rewind that yields nothing ends the stream.
            if (!loop || rewoundEmpty || !reader->Rewind()) ended = true;
            rewoundEmpty = true;
        }
        // Nothing was decoded, so there is nothing to queue. A partly filled buffer still counts
        // and is uploaded at its shorter length.
        if (used == 0) return false;
        alBufferData(buffer, FormatFor(reader->Channels()), scratch.data(), ALsizei(used), reader->Rate());
        return true;
    }

    std::unique_ptr<OggReader> reader;
    bool loop;
    bool ended = false;
    std::array<ALuint, StreamBufferCount> buffers{};
    std::vector<char> scratch;
};

} // namespace

std::optional<DecodedSound> DecodeOgg(const std::string& bytes) {
    auto reader = OggReader::Open(std::make_shared<const std::string>(bytes));
    if (!reader) return std::nullopt;
    DecodedSound sound{reader->Channels(), reader->Rate(), {}};
    std::vector<char> chunk(DecodeChunkBytes);
    while (long got = reader->Read(chunk.data(), int(chunk.size()))) {
        std::size_t before = sound.samples.size();
        // `got` counts bytes and the vector counts samples: 4096 bytes add 2048 values, left and
        // right alternating in stereo.
        sound.samples.resize(before + std::size_t(got) / BytesPerSample);
        std::memcpy(sound.samples.data() + before, chunk.data(), std::size_t(got));
    }
    return sound;
}

// --- The speaker ---

struct OpenAlSpeaker::State {
    struct Voice {
        // 0 while nothing plays on this voice. Every method that touches the source checks this
        // first.
        ALuint source = 0;
        float gain = 1;
        float pitch = 1;
        std::unique_ptr<MusicStream> stream;
        bool held = false; // paused while the game is in the background
    };

    AssetReader reader;
    ClipIndex clips;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr; // set on a loopback device only
    std::map<std::string, ALuint> buffers;          // 0 marks a clip that failed to load
    // Files of streamed clips, kept so that playing one again does not read it again. Streams
    // share ownership of the bytes with this map.
    std::map<std::string, std::shared_ptr<const std::string>> encoded;
    // Keyed by the voice number in the commands. Entries stay when a sound ends, so Update() can
    // release voices while it walks the map.
    std::map<int, Voice> voices;
    // Stopped sources with no buffer attached, ready for the next Play().
    std::vector<ALuint> idleSources;
    bool suspended = false;

    // Order matters: releasing the voices detaches their buffers and moves every source to the
    // idle list, then the sources go, then the shared buffers, and the context and device last.
    // Without a context there is nothing to free, as the constructors have already closed the
    // device.
    ~State() {
        if (!Bind()) return;
        for (auto& [id, voice] : voices) Release(voice);
        voices.clear();
        if (!idleSources.empty()) alDeleteSources(ALsizei(idleSources.size()), idleSources.data());
        for (auto& [name, buffer] : buffers) {
            if (buffer) alDeleteBuffers(1, &buffer);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    /// Several speakers may live at once (tests); each makes its own context current before touching sources.
    bool Bind() const {
        if (!context) return false;
        if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
        return true;
    }

    // The context is bound before the gain is set, because the listener belongs to the current
    // context.
    void Start(ALCcontext* made) {
        context = made;
        Bind();
        alListenerf(AL_GAIN, MixHeadroom);
        clips = ClipIndex::Load(reader);
    }

    void Play(const SoundCommand& command) {
        Voice& voice = voices[command.voice];
        // A voice plays one sound at a time, so a new Play cuts off the old one. Its source goes
        // back to the idle list and may be picked again just below.
        Release(voice);
        voice.gain = command.gain;
        voice.pitch = command.pitch;
        const ClipInfo* info = clips.Find(command.clip);
        if (!info) {
            log::Error("unknown sound clip '{}'", command.clip);
            return;
        }
        ALuint source = AcquireSource();
        if (!source) return;
        alSourcef(source, AL_GAIN, voice.gain);
        alSourcef(source, AL_PITCH, voice.pitch);
        bool started = info->stream ? StartStream(voice, source, command) : StartWhole(source, command);
        if (started) {
            // Recorded only once the sound has started, so a failed clip leaves the voice empty
            // and its source returns to the idle list. A sound started while suspended is paused
            // at once and is heard on resuming.
            voice.source = source;
            if (suspended) Hold(voice);
        } else {
            idleSources.push_back(source);
        }
    }

    // The buffer belongs to the clip, not to the voice: several sources may play the same one at
    // once.
    bool StartWhole(ALuint source, const SoundCommand& command) {
        ALuint buffer = LoadBuffer(command.clip);
        if (!buffer) return false;
        alSourcei(source, AL_BUFFER, ALint(buffer));
        alSourcei(source, AL_LOOPING, command.loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(source);
        return true;
    }

    bool StartStream(Voice& voice, ALuint source, const SoundCommand& command) {
        auto bytes = LoadEncoded(command.clip);
        auto decoder = bytes ? OggReader::Open(bytes) : nullptr;
        if (!decoder || !FormatFor(decoder->Channels())) {
            log::Error("{}: not a sound file this game can play", ClipIndex::FilePath(command.clip));
            return false;
        }
        // Needed because a reused source may still have looping on from an effect, and a looping
        // source never reports its buffers as processed, so Refill() would get none back.
        alSourcei(source, AL_LOOPING, AL_FALSE); // the stream loops itself, by rewinding its decoder
        voice.stream = std::make_unique<MusicStream>(std::move(decoder), command.loop);
        voice.stream->Start(source);
        return true;
    }

    /// Pauses a playing voice until Resume(); a stream is not refilled meanwhile, or it would start again.
    void Hold(Voice& voice) {
        ALint state = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) return;
        alSourcePause(voice.source);
        voice.held = true;
    }
    void Suspend(bool suspend) {
        if (suspend == suspended) return;
        suspended = suspend;
        for (auto& [id, voice] : voices) {
            // Only voices that were sounding get held, so resuming does not restart one that had
            // already stopped; the next Update() releases that one.
            if (!voice.source) continue;
            if (suspend) {
                Hold(voice);
            } else if (voice.held) {
                alSourcePlay(voice.source);
                voice.held = false;
            }
        }
    }
    // Does nothing on an empty voice, so it may be called twice. The source is stopped, then its
    // buffers are detached, and only then is the stream destroyed, because its destructor deletes
    // those buffers.
    void Release(Voice& voice) {
        voice.held = false;
        if (!voice.source) return;
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
        voice.stream.reset();
        idleSources.push_back(voice.source);
        voice.source = 0;
    }

    void Update() {
        // Refill() starts any source with queued buffers that is not playing, which would undo the
        // pause.
        if (suspended) return;
        for (auto& [id, voice] : voices) {
            if (!voice.source) continue;
            if (voice.stream) {
                voice.stream->Refill(voice.source);
                if (voice.stream->Finished(voice.source)) Release(voice);
                continue;
            }
            ALint playing = 0;
            alGetSourcei(voice.source, AL_SOURCE_STATE, &playing);
            if (playing == AL_STOPPED) Release(voice);
        }
    }

    // Lasts until the next Play on this voice, which brings its own gain; the same goes for
    // SetPitch().
    void SetGain(int id, float gain) {
        Voice& voice = voices[id];
        voice.gain = gain;
        if (voice.source) alSourcef(voice.source, AL_GAIN, gain);
    }

    void SetPitch(int id, float pitch) {
        Voice& voice = voices[id];
        voice.pitch = pitch;
        if (voice.source) alSourcef(voice.source, AL_PITCH, pitch);
    }

    ALuint AcquireSource() {
        if (!idleSources.empty()) {
            ALuint source = idleSources.back();
            idleSources.pop_back();
            return source;
        }
        // Clears any error left by an earlier call, so that the check below speaks for
        // alGenSources alone.
        alGetError();
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            log::Warning("the sound device has no free voice; a sound is skipped");
            return 0;
        }
        // Every sound is heard as it was mixed: no distance fall-off, no placing in space.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0, 0, 0);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0);
        if (alIsExtensionPresent("AL_SOFT_direct_channels"))
            alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        return source;
    }

    std::shared_ptr<const std::string> LoadEncoded(const std::string& clip) {
        auto found = encoded.find(clip);
        // Only successes are remembered here: a streamed clip whose file is missing is looked for
        // again, and logged again, at each Play.
        if (found != encoded.end()) return found->second;
        std::optional<std::string> bytes = reader ? reader(ClipIndex::FilePath(clip)) : std::nullopt;
        if (!bytes) {
            log::Error("{}: not found", ClipIndex::FilePath(clip));
            return nullptr;
        }
        auto shared = std::make_shared<const std::string>(std::move(*bytes));
        encoded[clip] = shared;
        return shared;
    }

    ALuint LoadBuffer(const std::string& clip) {
        auto found = buffers.find(clip);
        if (found != buffers.end()) return found->second;
        // Inserts a 0 straight away, so each early return below leaves the clip marked as failed
        // and later plays skip it without reading or logging. The reference stays valid because a
        // map does not move its entries.
        ALuint& buffer = buffers[clip];
        auto bytes = LoadEncoded(clip);
        if (!bytes) return 0;
        encoded.erase(clip); // decoded whole, the file itself is no longer needed
        std::optional<DecodedSound> sound = DecodeOgg(*bytes);
        if (!sound || !FormatFor(sound->channels)) {
            log::Error("{}: not a sound file this game can play", ClipIndex::FilePath(clip));
            return 0;
        }
        alGenBuffers(1, &buffer);
        alBufferData(buffer, FormatFor(sound->channels), sound->samples.data(),
                     ALsizei(sound->samples.size() * sizeof(std::int16_t)), sound->sampleRate);
        return buffer;
    }
};

OpenAlSpeaker::OpenAlSpeaker(AssetReader reader, const std::string& deviceName)
    : state(std::make_unique<State>()) {
    state->reader = std::move(reader);
    // A null name asks OpenAL for the default device.
    state->device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    ALCcontext* context = state->device ? alcCreateContext(state->device, nullptr) : nullptr;
    if (!context) {
        if (state->device) alcCloseDevice(state->device);
        // The context stays null as well, and that is what makes Bind() fail and the speaker
        // silent.
        state->device = nullptr;
        log::Info("no sound device; the game runs silent");
        return;
    }
    state->Start(context);
}

// The loopback calls belong to an extension, so they are looked up by name at run time, and a
// failure at any step leaves a silent speaker.
OpenAlSpeaker::OpenAlSpeaker(AssetReader reader, int sampleRate, LoopbackTag)
    : state(std::make_unique<State>()) {
    state->reader = std::move(reader);
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log::Info("the sound library has no loopback device; this speaker is silent");
        return;
    }
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    state->renderSamples =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    state->device = openLoopback ? openLoopback(nullptr) : nullptr;
    // A plain stereo mix: no head-related filtering and no limiter, so tests measure the sounds themselves.
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = state->device ? alcCreateContext(state->device, attributes) : nullptr;
    if (!context || !state->renderSamples) {
        if (context) alcDestroyContext(context);
        if (state->device) alcCloseDevice(state->device);
        state->device = nullptr;
        log::Info("the loopback sound device did not open; this speaker is silent");
        return;
    }
    state->Start(context);
}

std::unique_ptr<OpenAlSpeaker> OpenAlSpeaker::Loopback(AssetReader reader, int sampleRate) {
    return std::unique_ptr<OpenAlSpeaker>(new OpenAlSpeaker(std::move(reader), sampleRate, LoopbackTag{}));
}

OpenAlSpeaker::~OpenAlSpeaker() = default;

void OpenAlSpeaker::Apply(const SoundCommand& command) {
    if (!state->Bind()) return;
    switch (command.kind) {
    case SoundCommand::Kind::Play:
        state->Play(command);
        break;
    case SoundCommand::Kind::Stop:
        // A voice number not seen before gets an empty entry, which Release() leaves alone.
        state->Release(state->voices[command.voice]);
        break;
    case SoundCommand::Kind::SetGain:
        state->SetGain(command.voice, command.gain);
        break;
    case SoundCommand::Kind::SetPitch:
        state->SetPitch(command.voice, command.pitch);
        break;
    }
}

void OpenAlSpeaker::Update() {
    if (state->Bind()) state->Update();
}

void OpenAlSpeaker::Suspend(bool suspended) {
    if (state->Bind()) state->Suspend(suspended);
}

bool OpenAlSpeaker::IsSilent() const { return state->context == nullptr; }

void OpenAlSpeaker::Render(float* out, int frames) {
    // Both tests are needed: a speaker on a real device has a context but no render function, and
    // a loopback that failed to open may have the function but no context.
    if (!state->renderSamples || !state->Bind()) {
        std::fill(out, out + std::size_t(frames) * RenderChannels, 0.0f);
        return;
    }
    // For 2500 frames the chunks are 1024, 1024 and 452, and the second is written from float 2048
    // on. Updating after each keeps a stream's queue, about a second long, from running dry.
    for (int done = 0; done < frames; done += RenderChunkFrames) {
        int chunk = std::min(RenderChunkFrames, frames - done);
        state->renderSamples(state->device, out + std::size_t(done) * RenderChannels, chunk);
        state->Update();
    }
}

} // namespace ff
