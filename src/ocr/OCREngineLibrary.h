// The engine library of text recognition: Tesseract with Leptonica, and the compact language
// detector. Loaded on first use and kept; what it hands over is all the program calls.
#pragma once

#include "ocr/OCREngine.h"
#include "ocr/TesseractEngine.h"

#include <QString>

#include <memory>

struct OCREngineLibrary {
    // A new engine for the calling thread, or null with the reason in `error`.
    std::unique_ptr<OCREngine> (*createEngine)(QString* error, TesseractEngine::Models models);
    // The language code ("en", "zh", …) of a text, empty when the detector finds none.
    QString (*detectLanguageCode)(const QString& text);
};

// The file name of the engine library in the program's library folder.
inline constexpr const char* kOCREngineLibraryFile = "libvistrel-ocr-engine.so";

// The loaded library, or null with an error in the user's words naming the package to install.
// The first call loads it; later calls give the same answer. Safe from any thread.
[[nodiscard]] const OCREngineLibrary* ocrEngineLibrary(QString* error);
