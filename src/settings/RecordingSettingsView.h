// The recording page: system sound and microphone, start delay, what follows a saved
// recording, video codec and container, sound format, whether a microphone is usable now, and
// a link to the recording hot keys. Controls write their preference at once.
//
// Linux asks nobody for the microphone: the page shows whether the sound server opens the
// default input, checked off the interface thread when the page comes on screen, when the
// program becomes active again (the user may have plugged one in or changed the sound
// settings) and when recording the microphone is switched on.
#pragma once

#include "settings/SettingsServices.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

class RecordingSettingsView : public QWidget {
    Q_OBJECT
public:
    enum class MicrophoneStatus { checking, available, unavailable, unknown };

    RecordingSettingsView(SettingsServices& services, std::function<void()> onOpenHotkeys,
                          QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* systemAudioSwitch() const { return systemAudio_; }
    [[nodiscard]] QCheckBox* microphoneSwitch() const { return microphone_; }
    [[nodiscard]] QComboBox* delayPicker() const { return delay_; }
    [[nodiscard]] QComboBox* finishedActionPicker() const { return finishedAction_; }
    [[nodiscard]] QComboBox* codecPicker() const { return codec_; }
    [[nodiscard]] QComboBox* containerPicker() const { return container_; }
    [[nodiscard]] QComboBox* audioFormatPicker() const { return audioFormat_; }
    [[nodiscard]] QLabel* microphoneStatusLabel() const { return microphoneStatus_; }
    [[nodiscard]] QPushButton* checkAgainButton() const { return checkAgain_; }
    // None where no sound settings program is installed.
    [[nodiscard]] QPushButton* soundSettingsButton() const { return soundSettings_; }
    [[nodiscard]] QPushButton* hotkeysLink() const { return hotkeys_; }
    [[nodiscard]] MicrophoneStatus microphoneStatus() const { return status_; }

    [[nodiscard]] static QString statusText(MicrophoneStatus status);
    // The recording hot keys as they are out of the box.
    [[nodiscard]] static QString defaultShortcutsHint();

    // Asks the sound server again; the answer arrives later.
    void refreshMicrophoneStatus();

Q_SIGNALS:
    void microphoneStatusChanged(RecordingSettingsView::MicrophoneStatus status);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildSoundSection(QVBoxLayout& page);
    void buildFlowSection(QVBoxLayout& page);
    void buildFormatSections(QVBoxLayout& page);
    void buildMicrophoneSection(QVBoxLayout& page);
    void buildHotkeysSection(QVBoxLayout& page);
    void setStatus(MicrophoneStatus status);

    SettingsServices& services_;
    std::function<void()> onOpenHotkeys_;
    std::optional<SoundSettingsProgram> soundSettingsProgram_;
    QCheckBox* systemAudio_ = nullptr;
    QCheckBox* microphone_ = nullptr;
    QComboBox* delay_ = nullptr;
    QComboBox* finishedAction_ = nullptr;
    QComboBox* codec_ = nullptr;
    QComboBox* container_ = nullptr;
    QComboBox* audioFormat_ = nullptr;
    QLabel* microphoneStatus_ = nullptr;
    QPushButton* checkAgain_ = nullptr;
    QPushButton* soundSettings_ = nullptr;
    QPushButton* hotkeys_ = nullptr;
    MicrophoneStatus status_ = MicrophoneStatus::unknown;
    // Only the newest check's answer is shown.
    int checkGeneration_ = 0;
};
