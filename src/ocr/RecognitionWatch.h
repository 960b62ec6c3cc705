// Following a recognition from the main thread without outliving the object that waits for it.
#pragma once

#include "ocr/OCRResult.h"

#include <QFuture>
#include <QObject>

#include <functional>

// Once the recognition ends, on owner's thread: succeeded with the result, or failed with what
// the user is told, the same words wherever the recognition was asked for: the engine's own
// reason when it gave one (it names the packages to install), else "文字识别失败。". Nothing is
// called when the recognition was cancelled or when owner is gone by then, also while the
// application shuts down.
void whenRecognized(const QFuture<OCRResult>& future, QObject* owner,
                    std::function<void(const OCRResult& result)> succeeded,
                    std::function<void(const QString& message)> failed);
