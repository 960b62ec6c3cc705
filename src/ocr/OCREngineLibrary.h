// The engine library of text recognition: Tesseract with Leptonica, and the compact language
// detector. Loaded on first use and closed once its engines have been idle for a while; what
// it hands over is all the program calls.
#pragma once

#include "ocr/OCREngine.h"
#include "ocr/TesseractEngine.h"
#include "platform/EngineLibraryUse.h"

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

// The library, loaded unless it already is, kept while the answer lives; empty with an error in
// the user's words naming the packages to install. Safe from any thread.
[[nodiscard]] EngineUse<OCREngineLibrary> useOcrEngineLibrary(QString* error);

// A new engine for the calling thread that keeps the library loaded while it lives, or null
// with the reason in `error`.
[[nodiscard]] std::unique_ptr<OCREngine> createOcrEngine(QString* error,
                                                         TesseractEngine::Models models);
