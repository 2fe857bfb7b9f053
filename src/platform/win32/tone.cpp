#include "platform/win32/tone.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace riddle {

namespace {

constexpr int kRate = 44100;
constexpr int kFrequency = 900;
constexpr int kLengthMs = 500;
constexpr int kFadeSamples = kRate / 200;  // 5 ms in and out, so that the tone does not click
constexpr double kAmplitude = 0.3 * 32767;

std::vector<std::int16_t> tone_samples() {
    std::vector<std::int16_t> samples(kRate * kLengthMs / 1000);
    const int n = static_cast<int>(samples.size());
    for (int i = 0; i < n; ++i) {
        const double fade = std::min({1.0, static_cast<double>(i) / kFadeSamples,
                                      static_cast<double>(n - 1 - i) / kFadeSamples});
        samples[i] = static_cast<std::int16_t>(
            kAmplitude * fade * std::sin(2 * std::numbers::pi * kFrequency * i / kRate));
    }
    return samples;
}

// Plays the samples and waits until the device has played them; false when there is no
// device to play them on.
bool play_through_wave_out() {
    static std::vector<std::int16_t> samples = tone_samples();
    HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (done == nullptr) return false;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = kRate * 2;
    HWAVEOUT device = nullptr;
    if (waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(done), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        CloseHandle(done);
        return false;
    }
    WAVEHDR header{};
    header.lpData = reinterpret_cast<LPSTR>(samples.data());
    header.dwBufferLength = static_cast<DWORD>(samples.size() * sizeof samples[0]);
    bool played = false;
    if (waveOutPrepareHeader(device, &header, sizeof header) == MMSYSERR_NOERROR) {
        if (waveOutWrite(device, &header, sizeof header) == MMSYSERR_NOERROR) {
            // The event is also set when the device opens: wait until the buffer is done.
            while ((header.dwFlags & WHDR_DONE) == 0) WaitForSingleObject(done, INFINITE);
            played = true;
        }
        waveOutUnprepareHeader(device, &header, sizeof header);
    }
    waveOutClose(device);
    CloseHandle(done);
    return played;
}

}  // namespace

void play_tone() {
    if (play_through_wave_out()) return;
    MessageBeep(MB_OK);
    Sleep(kLengthMs);
}

}  // namespace riddle
