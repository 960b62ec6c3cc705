// What the program settles once at start, before its first window: the interface language the
// user chose, and whether this session lets it capture the screen at all.
#pragma once

#include "app/UserDefaults.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class ToastPresenter;

// The language the interface should speak: the first of "AppleLanguages", or the system's
// when none is stored. Chinese ("zh…") needs no translation: the texts are written in it.
[[nodiscard]] std::optional<QString> interfaceLanguage(const UserDefaults& defaults);

// Installs the translation of the stored interface language (from the program's translations
// folder or its resources) on the running application, and makes it the default locale for
// dates, numbers and language names; false when there is none, and the interface stays
// Chinese, as do they. A new choice takes effect at the next start, as the texts do.
bool installInterfaceLanguage(const UserDefaults& defaults);

using EnvironmentLookup = std::function<QString(const char*)>;

// Why captures would come out black or partial in this session (Wayland, where X11 clients
// see only XWayland's own windows), in the user's words; nothing under X11.
[[nodiscard]] std::optional<QString> sessionProblem(const EnvironmentLookup& environment =
                                                        [](const char* name) {
                                                            return qEnvironmentVariable(name);
                                                        });

// The session warning is a sentence to read, and the one message that says the program cannot
// do its work here: it stays far longer than a confirmation.
inline constexpr std::chrono::milliseconds sessionWarningTime{10000};

// Logs the session problem, if any, and shows it in the HUD. Called once launching has
// finished, so that no message of the start replaces it.
void warnAboutSession(ToastPresenter& presenter, const EnvironmentLookup& environment);
void warnAboutSession();
