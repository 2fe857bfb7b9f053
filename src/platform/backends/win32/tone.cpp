// SPDX-License-Identifier: GPL-2.0-or-later
#include "platform/backends/win32/tone.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <mmsystem.h>

#include <cstdint>
#include <vector>

#include "platform/sound/tone_samples.h"

namespace riddle {

namespace {

// Plays the samples and waits until the device has played them; false when there is no
// device to play them on.
bool play_through_wave_out() {
    const std::vector<std::int16_t>& samples = tone_samples();
    HANDLE done = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (done == nullptr) return false;
    WAVEFORMATEX format{};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = kToneRate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = kToneRate * 2;
    HWAVEOUT device = nullptr;
    if (waveOutOpen(&device, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(done), 0,
                    CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        CloseHandle(done);
        return false;
    }
    WAVEHDR header{};
    // waveOut only reads the buffer.
    header.lpData = reinterpret_cast<LPSTR>(const_cast<std::int16_t*>(samples.data()));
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
    Sleep(kToneLengthMs);
}

}  // namespace riddle
