/*
 * Sends each request either to the Apertium translator or to the online client of its engine, and
 * turns both kinds of error into one TranslationFailure text. The wrappers offlineAnswer and
 * onlineAnswer sit between the engine and the caller's callback to do that conversion. Online
 * clients are made on first use and kept by the backend, which therefore has to outlive the
 * requests it starts. The shared backend and those from makeTranslationBackend differ only in the
 * factory that supplies the clients.
 */
#include "ocr/translation/TranslationBackend.h"

#include "ocr/translation/ApertiumTranslator.h"
#include "ocr/translation/OnlineTranslationClients.h"

#include <QCoreApplication>

#include <map>
#include <memory>

namespace {

// Gives lupdate the context of the texts below.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TranslationBackend)
};

// Wraps the caller's callback for the offline translator: a value passes through unchanged, while
// an error's code and description become the message to show.
template <typename T>
TranslationCallback<T, OfflineTranslationError> offlineAnswer(TranslationBackend::Done<T> done) {
    return [done = std::move(done)](const TranslationResult<T, OfflineTranslationError>& result) {
        if (result.ok())
            done(result.value());
        else
            done(TranslationFailure{
                systemTranslationErrorMessage(result.error().code, result.error().description)});
    };
}

// The online counterpart of offlineAnswer; here the service error words its own message.
template <typename T> TranslationCallback<T> onlineAnswer(TranslationBackend::Done<T> done) {
    return [done = std::move(done)](const TranslationResult<T>& result) {
        if (result.ok())
            done(result.value());
        else
            done(TranslationFailure{result.error().errorDescription()});
    };
}

// Used when the factory gives no client for an engine other than the system one.
QString noClientMessage() {
    return Texts::tr("系统翻译由系统框架处理。");
}

class DesktopTranslationBackend final : public TranslationBackend {
public:
    explicit DesktopTranslationBackend(OnlineClientFactory factory)
        : factory_(std::move(factory)) {}

    void translateLines(TranslationEngine engine, const QStringList& lines,
                        const std::optional<TranslationLanguage>& source,
                        const TranslationLanguage& target, Done<QStringList> done,
                        const TranslationCancellation& cancellation) override {
        if (engine == TranslationEngine::system) {
            // This failure is delivered before translateLines returns, so a caller must have its
            // state ready before it makes the call.
            if (!source)
                return done(TranslationFailure{unsupportedLanguagePairMessage()});
            offline_.translateLines(lines, *source, target, offlineAnswer(std::move(done)),
                                    cancellation);
            return;
        }
        // `done` is moved only in the branch that has a client, so it is still usable in the else
        // branch.
        if (OnlineTranslationClient* online = client(engine))
            online->translateLines(lines, source, target, onlineAnswer(std::move(done)),
                                   cancellation);
        else
            done(TranslationFailure{noClientMessage()});
    }

    void translateText(TranslationEngine engine, const QString& text,
                       const std::optional<TranslationLanguage>& source,
                       const TranslationLanguage& target, Done<QString> done,
                       const TranslationCancellation& cancellation) override {
        if (engine == TranslationEngine::system) {
            if (!source)
                return done(TranslationFailure{unsupportedLanguagePairMessage()});
            offline_.translateText(text, *source, target, offlineAnswer(std::move(done)),
                                   cancellation);
            return;
        }
        if (OnlineTranslationClient* online = client(engine))
            online->translateText(text, source, target, onlineAnswer(std::move(done)),
                                  cancellation);
        else
            done(TranslationFailure{noClientMessage()});
    }

    // For the system engine a pair counts only when its state is exactly `installed`; a pair that
    // is known but lacks its package gives false. Other engines give true without a client being
    // made or asked.
    [[nodiscard]] bool translates(TranslationEngine engine, const TranslationLanguage& source,
                                  const TranslationLanguage& target) const override {
        return engine != TranslationEngine::system ||
               offline_.availability(source, target).availability ==
                   ApertiumPairs::Availability::installed;
    }

private:
    // One client per engine for the whole run: a client must outlive its requests.
    OnlineTranslationClient* client(TranslationEngine engine) {
        // operator[] adds an empty slot for a new engine. A filled slot is never replaced, so the
        // returned pointer stays valid as long as the backend. If the factory returned null, the
        // slot stays empty and the factory is asked again next time.
        auto& slot = clients_[engine];
        if (!slot)
            slot = factory_(engine);
        return slot.get();
    }

    OnlineClientFactory factory_;
    ApertiumTranslator offline_;
    std::map<TranslationEngine, std::unique_ptr<OnlineTranslationClient>> clients_;
};

} // namespace

// Built on the first call and kept until the program exits.
TranslationBackend& TranslationBackend::shared() {
    static DesktopTranslationBackend backend(makeOnlineClient);
    return backend;
}

// Each backend made here has its own offline translator and its own clients, sharing none with
// shared().
std::unique_ptr<TranslationBackend> makeTranslationBackend(OnlineClientFactory factory) {
    return std::make_unique<DesktopTranslationBackend>(std::move(factory));
}

QString unsupportedLanguagePairMessage() {
    return Texts::tr("离线翻译需要知道文字的语言。请选择源语言，或在 设置 › 翻译 "
                     "中选用在线翻译引擎。");
}

QString systemTranslationErrorMessage(int code, const QString& description) {
    // Codes 1, 14, 20 and 30 return the description as it is. Any other, say 99, gives the
    // description, a blank line and the advice on installing a language package.
    switch (code) {
    // The translator's own words name the languages, the package or the stage.
    case OfflineTranslationError::interrupted:
    case OfflineTranslationError::notInstalled:
    case OfflineTranslationError::failed:
    case OfflineTranslationError::unsupportedLanguagePair:
        return description;
    default:
        return description + QStringLiteral("\n\n") +
               Texts::tr("离线翻译需要 Apertium 的语言包；请用软件包管理器安装对应的语言对。");
    }
}
