// The program's HUD messages near the pointer or near the window that caused them, through the
// shared presenter. Main thread only.
#pragma once

#include <QRectF>
#include <QString>
#include <QUuid>

#include <chrono>
#include <optional>

// A short message that hides itself (after the usual 1.6 s unless hideAfter says otherwise);
// centred on the anchor (global coordinates) when it has an area, else on the pointer.
void showToast(const QString& message, const std::optional<QRectF>& anchor = std::nullopt,
               std::optional<std::chrono::milliseconds> hideAfter = std::nullopt);

// A message the user must not miss: replaced by another before its time is up, it shows
// again after that one.
void showLastingToast(const QString& message, const std::optional<QRectF>& anchor = std::nullopt);

// A message with a spinner that stays until hideProgressToast is called with its token.
[[nodiscard]] QUuid showProgressToast(const QString& message,
                                      const std::optional<QRectF>& anchor = std::nullopt);

// Hides the progress message the token names, or any without a token.
void hideProgressToast(const std::optional<QUuid>& token = std::nullopt);
