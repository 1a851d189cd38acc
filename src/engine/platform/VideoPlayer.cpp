/*
 * Plays a clip by running its pictures against the mixer's clock, on which its sound was started.
 * `Play` only asks for a start; `OnFrame` carries it out, notices the end, and passes the newest
 * picture to the camera. `Rewind` and `Stop` set the decoder, the voice and the phase together, so
 * in `Phase::Playing` there is always a decoder.
 */
#include "engine/platform/VideoPlayer.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/VideoDecoder.h"
#include "engine/render/Camera.h"

namespace Engine {

Asset<VideoClip> VideoClip::Load(const std::string& path) {
    const std::string name = "video/" + path + ".webm";
    const std::filesystem::path file = Content::Locate(name);
    if (file.empty()) throw ContentError("there is no " + name);
    const MediaStream track(file, MediaStream::Kind::Sound);
    const auto seconds = static_cast<float>(track.seconds());
    const Asset<Sound> soundTrack = track.exists() ? std::make_shared<Sound>(Sound{name, file, seconds}) : nullptr;
    return std::make_shared<VideoClip>(VideoClip{file, soundTrack});
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Describe(Fields<VideoPlayer>& fields) {
    fields.Add("clip", &VideoPlayer::clip).Add("loop", &VideoPlayer::loop).Add("volume", &VideoPlayer::volume);
    fields.Action("Play", &VideoPlayer::Play);
}

void VideoPlayer::Play() { phase_ = Phase::Starting; }

void VideoPlayer::OnFrame() {
    if (phase_ == Phase::Starting) Start();
    if (phase_ == Phase::Playing && Elapsed() >= decoder_->seconds()) ReachEnd();
    // Checked again because `Start` and `ReachEnd`, or a handler of their events, may have ended
    // playback and dropped the decoder.
    if (phase_ != Phase::Playing) return;
    Platform::Current().mixer.SetVolume(voice_, volume);
    // While no picture is wanted the sound runs on and the decoder waits; the next `AdvanceTo`
    // skips to the picture that is due.
    if (Platform::Current().WantsPicture()) ShowPicture();
}

void VideoPlayer::OnDisable() {
    Stop();
    // `Stop` leaves the last picture on the camera, so it has to be taken away here.
    if (Camera* camera = GetComponent<Camera>()) camera->nearPlanePicture = nullptr;
}

void VideoPlayer::Start() {
    if (clip) Rewind();
    // The length is known only once `Rewind` has opened the file; 0 means it cannot be played.
    if (clip && decoder_->seconds() > 0) {
        onStarted.Raise();
        return;
    }
    if (clip) Log::Warning("The video cannot be played: " + clip->file.string());
    Stop();
    onEndReached.Raise();
}

void VideoPlayer::Rewind() {
    Stop();
    Mixer& mixer = Platform::Current().mixer;
    decoder_ = std::make_unique<VideoDecoder>(clip->file);
    voice_ = mixer.Play(clip->soundTrack, {.volume = volume, .ignoresGlobalVolume = true});
    startedAt_ = mixer.now();
    phase_ = Phase::Playing;
}

double VideoPlayer::Elapsed() const { return Platform::Current().mixer.now() - startedAt_; }

void VideoPlayer::ShowPicture() {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    // Null means that no new picture is due, so the camera keeps the one it has.
    if (auto picture = decoder_->AdvanceTo(Elapsed())) camera->nearPlanePicture = std::move(picture);
}

void VideoPlayer::ReachEnd() {
    // `clip` is public and may have been cleared during playback; then even a looping player
    // stops.
    if (loop && clip)
        Rewind();
    else
        Stop();
    // Raised last, so that a handler calling `Play` is not undone by the `Stop` above.
    onEndReached.Raise();
}

void VideoPlayer::Stop() {
    Platform::Current().mixer.Stop(voice_);
    decoder_.reset();
    phase_ = Phase::Stopped;
}

}  // namespace Engine
