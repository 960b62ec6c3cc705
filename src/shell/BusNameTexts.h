// Where the running program answers on the session bus, as plain text: the `vistrel` command's
// quick hand-over reads these with nothing of Qt loaded (shell/BusNames.h has them as QString).
#pragma once

namespace Bus::Text {
inline constexpr char serviceName[] = "com.norvexa.vistrel";
inline constexpr char objectPath[] = "/com/norvexa/vistrel";
inline constexpr char interfaceName[] = "com.norvexa.vistrel";
inline constexpr char runCommandLine[] = "RunCommandLine";
inline constexpr char runIntent[] = "RunIntent";
inline constexpr char recognizeImage[] = "RecognizeImage";
inline constexpr char intentFailed[] = "com.norvexa.vistrel.Error.IntentFailed";
} // namespace Bus::Text
