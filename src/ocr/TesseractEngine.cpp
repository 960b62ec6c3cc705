#include "ocr/TesseractEngine.h"

#include "ocr/OCRLog.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>

#include <algorithm>

#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

namespace {

// English first: the engine tries the language that read the word before first and turns to
// Chinese when English reads poorly, and English lines are much cheaper to read.
const char* languages(TesseractEngine::Models models) {
    switch (models) {
    case TesseractEngine::Models::Chinese:
        return "chi_sim";
    case TesseractEngine::Models::English:
        return "eng";
    case TesseractEngine::Models::EnglishFirst:
        break;
    }
    return "eng+chi_sim";
}

struct TextDeleter {
    void operator()(char* text) const { delete[] text; }
};
using TextPtr = std::unique_ptr<char, TextDeleter>;

struct IteratorDeleter {
    void operator()(tesseract::ResultIterator* it) const { delete it; }
};

// The words file is written once per process into the private runtime folder; every engine
// reads it when it starts.
QString customWordsFile() {
    static QMutex mutex;
    static QString path;
    const QMutexLocker lock(&mutex);
    if (!path.isEmpty())
        return path;
    const QString folder = privateRuntimeFolder();
    if (ensurePrivateFolder(folder))
        return {};
    const QString candidate = QDir(folder).filePath(QStringLiteral("ocr-words.txt"));
    const QByteArray data = TesseractEngine::customWords().join(u'\n').toUtf8() + '\n';
    if (writePrivateFile(candidate, data))
        return {};
    path = candidate;
    return path;
}

// Debian builds Tesseract with OpenMP, and the library asks for teams of a fixed size inside
// every recognition, which overrides the thread's default count; on a busy machine those teams
// spend most of their time spinning and waiting for each other. Allowing no active parallel
// level runs every such region on the calling thread. The environment cannot do this: it was
// read when the library loaded, before main ran. Our own engines in parallel are the faster
// use of the cores.
void limitOpenMPToThisThread() {
    omp_set_num_threads(1);
    omp_set_dynamic(0);
    omp_set_max_active_levels(0);
}

// The box and confidence of every character of the word at `word`, or none when its
// characters' texts do not add up to the word's.
struct CharacterReading {
    QList<QRectF> boxes;
    QList<float> confidences;
};

CharacterReading readCharacters(const tesseract::ResultIterator& word) {
    tesseract::ResultIterator symbol(word);
    const TextPtr whole(symbol.GetUTF8Text(tesseract::RIL_WORD));
    const QString expected = whole ? QString::fromUtf8(whole.get()) : QString();
    QString read;
    CharacterReading characters;
    do {
        const TextPtr text(symbol.GetUTF8Text(tesseract::RIL_SYMBOL));
        int left = 0, top = 0, right = 0, bottom = 0;
        if (!text || !symbol.BoundingBox(tesseract::RIL_SYMBOL, &left, &top, &right, &bottom))
            return {};
        const QString character = QString::fromUtf8(text.get());
        const float confidence =
            std::clamp(symbol.Confidence(tesseract::RIL_SYMBOL) / 100.0F, 0.0F, 1.0F);
        read += character;
        for (qsizetype i = 0; i < character.size(); ++i) {
            characters.boxes.append(QRectF(left, top, right - left, bottom - top));
            characters.confidences.append(confidence);
        }
    } while (!symbol.IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL) &&
             symbol.Next(tesseract::RIL_SYMBOL));
    return read == expected ? characters : CharacterReading{};
}

struct CancelHook {
    const std::function<bool()>* isCancelled;

    static bool check(void* self, int) {
        const auto* hook = static_cast<CancelHook*>(self);
        return (*hook->isCancelled)();
    }
};

} // namespace

TesseractEngine::TesseractEngine(std::unique_ptr<tesseract::TessBaseAPI> api)
    : api_(std::move(api)) {}

TesseractEngine::~TesseractEngine() {
    api_.reset();
    // Tesseract keeps the dictionaries of the engines it made in a cache of its own, for the
    // next engine of the same languages, and its library stays loaded when ours is closed: 4 MB
    // of heap for good after the first recognition. Only what no engine uses goes. Not once
    // the program is ending: the cache is a static object of that library, which may be
    // destroyed before the last engines are.
    if (QCoreApplication::instance())
        tesseract::TessBaseAPI::ClearPersistentCache();
}

QStringList TesseractEngine::customWords() {
    return {
        QStringLiteral("sandbox"),    QStringLiteral("failed"),      QStringLiteral("adjust"),
        QStringLiteral("editor"),     QStringLiteral("annotation"),  QStringLiteral("screenshot"),
        QStringLiteral("clipboard"),  QStringLiteral("translation"), QStringLiteral("privacy"),
        QStringLiteral("shortcut"),   QStringLiteral("toolbar"),     QStringLiteral("canvas"),
        QStringLiteral("inline"),     QStringLiteral("standalone"),  QStringLiteral("immediately"),
        QStringLiteral("recognizes"), QStringLiteral("Xcode"),       QStringLiteral("Qt"),
        QStringLiteral("macOS"),      QStringLiteral("GitHub"),      QStringLiteral("Terminal"),
        QStringLiteral("OCR"),        QStringLiteral("API"),         QStringLiteral("URL"),
        QStringLiteral("JSON"),       QStringLiteral("HTTP"),        QStringLiteral("HTTPS"),
        QStringLiteral("PNG"),        QStringLiteral("JPEG"),        QStringLiteral("WebP")};
}

std::unique_ptr<TesseractEngine> TesseractEngine::create(QString* error, Models models) {
    limitOpenMPToThisThread();
    auto api = std::make_unique<tesseract::TessBaseAPI>();
    // Every block arrives as dark text on white: a second reading of a doubtful line with
    // its shades inverted never finds more and costs as much as the first.
    std::vector<std::string> names{"debug_file", "tessedit_do_invert"};
    std::vector<std::string> values{"/dev/null", "0"};
    const QString wordsFile = customWordsFile();
    if (!wordsFile.isEmpty()) {
        names.emplace_back("user_words_file");
        values.emplace_back(QFile::encodeName(wordsFile).toStdString());
    }
    if (api->Init(nullptr, languages(models), tesseract::OEM_LSTM_ONLY, nullptr, 0, &names, &values,
                  false) != 0) {
        qCWarning(lcOcr) << "Tesseract could not load" << languages(models);
        if (error)
            *error = QCoreApplication::translate(
                "OCRService", "文字识别引擎无法启动：缺少中文或英文识别数据，请安装 "
                              "tesseract-ocr-chi-sim 和 tesseract-ocr-eng 软件包后重试");
        return nullptr;
    }
    api->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
    return std::unique_ptr<TesseractEngine>(new TesseractEngine(std::move(api)));
}

QList<RecognisedWord> TesseractEngine::recognize(const QImage& grey,
                                                 const std::function<bool()>& isCancelled) {
    limitOpenMPToThisThread();
    Q_ASSERT(grey.format() == QImage::Format_Grayscale8);
    api_->SetImage(grey.constBits(), grey.width(), grey.height(), 1, int(grey.bytesPerLine()));
    api_->SetSourceResolution(96);
    CancelHook hook{&isCancelled};
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &CancelHook::check;
    monitor.cancel_this = &hook;
    if (api_->Recognize(&monitor) != 0 || isCancelled()) {
        api_->Clear();
        return {};
    }
    QList<RecognisedWord> words;
    std::unique_ptr<tesseract::ResultIterator, IteratorDeleter> it(api_->GetIterator());
    int line = 0;
    if (it) {
        do {
            if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE))
                ++line;
            const TextPtr text(it->GetUTF8Text(tesseract::RIL_WORD));
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!text || !it->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom))
                continue;
            CharacterReading characters = readCharacters(*it);
            words.append({QString::fromUtf8(text.get()),
                          QRectF(left, top, right - left, bottom - top),
                          std::clamp(it->Confidence(tesseract::RIL_WORD) / 100.0F, 0.0F, 1.0F),
                          line, std::move(characters.boxes), std::move(characters.confidences)});
        } while (it->Next(tesseract::RIL_WORD));
    }
    api_->Clear();
    return words;
}
